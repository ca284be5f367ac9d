#pragma once
// Simple clip playback on an object that has no skeleton: a menu panel, a badge, a cage door. Curves name an
// object below this one and a property: position, rotation (Euler degrees), scale, each whole or by axis
// (".x"), active (on at 0.5 and above), and a component's enabled flag by its registered type name ("Image.enabled",
// every such component of the target, on at 0.5 and above). Other properties (colour, alpha, ...) go to the
// target's components that implement AnimatedProperties. Runs at the Animate stage; events become messages to this
// object. An event that hides the object ends its frame there: nothing more is applied to it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace dusk {

/// A component whose own values clips can drive ("color", "alpha", "fill", ...).
class AnimatedProperties {
 public:
  virtual ~AnimatedProperties() = default;
  /// Takes `count` numbers for a property; false when it has no such property.
  virtual bool SetAnimatedProperty(std::string_view property, const float* values, int count) = 0;
};

class ClipAnimation final : public Component {
 public:
  std::vector<Asset<AnimationClip>> Clips;  ///< Played by their file names ("Open" for "Animations/Ui/Open").
  bool PlayAutomatically = true;            ///< Plays the first clip each time the object shows.
  bool UnscaledTime = true;                 ///< UI runs on real time, also while the game is paused.

  static void Describe(Schema<ClipAnimation>& schema);

  /// Play, cross-fade, queue, stop, set time.
  ClipPlayer& Player() { return player_; }
  /// Applies the clips' values at their present times, without advancing them.
  void Sample();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Tick();
  void Apply(const PropertyValue& value);
  /// False when the target has no such property.
  bool Drive(Transform& target, const PropertyValue& value);
  Transform* Target(const std::string& name);

  ClipPlayer player_;
  std::vector<PropertyValue> values_;
  std::map<std::string, Ref<Transform>, std::less<>> targets_;
  std::vector<std::string> reported_;  // Curves already logged as having nothing to drive.
  int stage_ = 0;
};

}  // namespace dusk
