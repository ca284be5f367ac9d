#pragma once
// A state machine as data: parameters, layers of states with clips or blend trees, and transitions between them.
// Shared by every animator that runs it; all run-time values live in the animator.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace dusk {

enum class ParameterType : uint8_t { Float, Int, Bool, Trigger };

struct ParameterDef {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultValue = 0;  ///< Ints, bools and triggers are stored as whole numbers.
};

enum class ConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
  int parameter = -1;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

/// Whose transitions may cut a running transition short.
enum class Interruption : uint8_t { None, Current, Next };

struct TransitionDef {
  int target = -1;  ///< State index in the layer.
  std::vector<Condition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  ///< Normalised time of the source; below 1 on a looping state it recurs every cycle.
  float duration = 0;  ///< Cross-fade length as a share of the source state's length.
  float offset = 0;    ///< Normalised time the target starts at.
  Interruption interruption = Interruption::None;
  bool toSelf = false;  ///< Any-state transitions only: may restart the state that is playing.
};

struct MotionChild;

/// What a state plays: one clip or a blend of child motions by parameters.
struct Motion {
  enum class Kind : uint8_t { Clip, Blend1D, Blend2D, Direct };
  Kind kind = Kind::Clip;
  std::shared_ptr<const AnimationClip> clip;  ///< Kind::Clip; null plays the rest pose for one second.
  int x = -1, y = -1;                         ///< Blend parameters.
  std::vector<MotionChild> children;          ///< 1D: sorted by threshold.
};

struct MotionChild {
  Motion motion;
  Vec2 at{0.0f};             ///< Threshold (1D, in x) or position (2D).
  int weightParameter = -1;  ///< Direct blends: the parameter that is this child's weight.
  float speed = 1;           ///< Time scale of this child.
};

struct StateHookDef {
  std::string type;  ///< A registered hook type.
  Json settings;     ///< Given to the hook's factory.
};

struct StateDef {
  std::string name;  ///< Short name.
  std::string path;  ///< Group path and name: "Reload.Start"; equals the name outside groups.
  std::string tag;
  Motion motion;
  float speed = 1;
  int speedParameter = -1;  ///< Multiplies the speed when set.
  bool mirror = false;
  std::vector<StateHookDef> hooks;
  std::vector<TransitionDef> transitions;

  /// Matches the short name, the path, or any dotted tail of the path.
  bool IsNamed(std::string_view query) const;
};

struct LayerDef {
  std::string name;
  float weight = 1;               ///< The first layer always weighs 1.
  std::vector<std::string> mask;  ///< Bones moved by this layer, with all below them; empty: every bone.
  bool ik = false;                ///< Calls the animator's IK pass for this layer after the pose.
  int defaultState = 0;
  std::vector<StateDef> states;
  std::vector<TransitionDef> anyState;

  /// First state matching a name or path; -1 when none does.
  int FindState(std::string_view query) const;
};

class AnimatorController {
 public:
  using ClipResolver = std::function<std::shared_ptr<const AnimationClip>(std::string_view path, std::string* error)>;

  std::string name;
  std::vector<ParameterDef> parameters;
  std::vector<LayerDef> layers;

  /// Reads the controller format (see the content documentation); clips come from `clips` by path.
  static bool Parse(const Json& json, std::string name, const ClipResolver& clips, AnimatorController& out,
                    std::string* error);
  /// A controller by resource path ("Animators/Zombie") through the asset cache, its clips likewise by path;
  /// empty with a reason on failure.
  static Asset<AnimatorController> Load(std::string_view path, std::string* error = nullptr);
  static void RegisterLoader();

  /// Appends a parameter; a name already there keeps finding the first of that name.
  void AddParameter(ParameterDef def);
  /// By name, as every write and read of an animator's parameters asks: looked up in an index of the names added
  /// through AddParameter, or along the list when it was filled otherwise.
  int FindParameter(std::string_view name) const;
  /// -1 when there is no such layer.
  int FindLayer(std::string_view name) const;

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> parameterIndex_;
  size_t indexed_ = 0;  // Parameters the index covers, all of them as long as AddParameter filled the list.
};

}  // namespace dusk
