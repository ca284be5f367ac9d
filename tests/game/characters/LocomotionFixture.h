/*
 * Builds a scene in which a CharacterMotor can be stepped frame by frame, with its clips and
 * animator graph defined in code. SetUp registers the animation types and hooks and puts a running
 * GameWorld and the ground in place. MakeBody then assembles a capsule, rigid body, animator and
 * motor on one object, with a graph that Controller parses from JSON over clips made by Moving.
 * Run advances the scene at 50 frames to the second. SetUp has to come first, since the graph
 * names its hooks by type.
 */
#pragma once
// A body on the ground with a small animator graph: walking and cover states moved by root motion, step-out and
// step-back states, and a roll. Covers as maps place them come from the cover fixture.

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "CoverFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Register.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/SourceTree.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/GameWorld.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/LocomotionHooks.h"

namespace duskline::test {

class LocomotionFixture : public CoverFixture {
 protected:
  // Sizes the capsule and also enters the expected stand points, such as 2 + 0.075 - 0.35 = 1.725
  // for a cover at z 2.
  static constexpr float kRadius = 0.35f;

  void SetUp() override {
    dusk::SetAssetRoot(
        dusk::source_tree::AssetsDir());  // An animator without an avatar loads the default humanoid skeleton.
    dusk::RegisterAnimation();
    RegisterLocomotionHooks();
    // The motors' late frame runs only in a running battle.
    w.Create("world").AddComponent<GameWorld>()->IsRunning = true;
    Ground();
  }

  /// A clip of one second whose hips move `x`, `z` metres.
  static std::shared_ptr<const dusk::AnimationClip> Moving(const char* name, float x, float z, float length = 1) {
    // Two keys carry the hips, at a constant height of 1, from the origin to the offset over
    // `length` seconds. The average speed is therefore offset over length: 1 m/s for Forward, and
    // 1.5 / 0.6 = 2.5 m/s for Roll.
    auto clip = std::make_shared<dusk::AnimationClip>();
    dusk::Json json;
    std::string text = "{\"length\": " + std::to_string(length) + ", \"loop\": true, \"rootMotion\": true, " +
                       "\"bones\": {\"Hips\": [{\"t\": 0, \"pos\": [0, 1, 0]}, {\"t\": " + std::to_string(length) +
                       ", \"pos\": [" + std::to_string(x) + ", 1, " + std::to_string(z) + "]}]}}";
    std::string error;
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
    // void; after a failed parse the code runs on with whatever was read.
    EXPECT_TRUE(dusk::Json::Parse(text, json, &error)) << error;
    EXPECT_TRUE(dusk::AnimationClip::Parse(json, name, *clip, &error)) << error;
    return clip;
  }

  static dusk::Asset<dusk::AnimatorController> Controller() {
    // The keys are the names by which the graph refers to its clips. Step has no displacement, so
    // a body that moves during a step-out is not moved by the clip.
    std::map<std::string, std::shared_ptr<const dusk::AnimationClip>> clips{
        {"Idle", Moving("Idle", 0, 0)},         {"Forward", Moving("Forward", 0, 1)},
        {"Back", Moving("Back", 0, -1)},        {"Left", Moving("Left", -1, 0)},
        {"Right", Moving("Right", 1, 0)},       {"Step", Moving("Step", 0, 0, 0.3f)},
        {"Roll", Moving("Roll", 0, 1.5f, 0.6f)}};
    const char* locomotion = R"("blend": {"type": "2d", "x": "MovementX", "y": "MovementZ", "children": [
        {"clip": "Idle", "at": [0, 0]}, {"clip": "Forward", "at": [0, 1]}, {"clip": "Back", "at": [0, -1]},
        {"clip": "Left", "at": [-1, 0]}, {"clip": "Right", "at": [1, 0]}]}, "speedParam": "MovementSpeed")";
    // The sign of CoverOffsetDirection picks the state when CornerAim fires: above 0 StepOut,
    // below 0 StepBack, and at exactly 0 neither. Both steps play to their end, after which
    // StepOut leads to Walking and StepBack to Cover. Roll can start from any state.
    std::string text = std::string(R"({
      "parameters": {"MovementSpeed": "float", "MovementX": "float", "MovementZ": "float", "Speed": {"type": "float", "default": 1},
                     "CoverOffsetDirection": "float", "IsInCover": "bool", "CornerAim": "trigger", "Roll": "trigger",
                     "IsDead": "bool", "IsUsingWeapon": "bool"},
      "layers": [{"name": "Base", "default": "Walking", "states": [
        {"name": "Walking", )") +
                       locomotion + R"(, "hooks": [{"type": "WalkAnimation"}],
         "transitions": [{"to": "Cover", "when": ["IsInCover"], "duration": 0.1},
                         {"to": "StepOut", "when": ["CornerAim", "CoverOffsetDirection > 0"], "duration": 0.05},
                         {"to": "StepBack", "when": ["CornerAim", "CoverOffsetDirection < 0"], "duration": 0.05}]},
        {"name": "Cover", )" +
                       locomotion + R"(, "hooks": [{"type": "CoverAnimation"}],
         "transitions": [{"to": "Walking", "when": ["!IsInCover"], "duration": 0.1},
                         {"to": "StepOut", "when": ["CornerAim", "CoverOffsetDirection > 0"], "duration": 0.05},
                         {"to": "StepBack", "when": ["CornerAim", "CoverOffsetDirection < 0"], "duration": 0.05}]},
        {"name": "StepOut", "clip": "Step", "tag": "MoveCoverOffset",
         "hooks": [{"type": "CoverOffsetAnimation"}],
         "transitions": [{"to": "Walking", "exitTime": 1, "duration": 0.05}]},
        {"name": "StepBack", "clip": "Step", "tag": "MoveCoverOffset",
         "hooks": [{"type": "CoverOffsetAnimation", "settings": {"State": "Exiting"}}],
         "transitions": [{"to": "Cover", "exitTime": 1, "duration": 0.05}]},
        {"name": "Roll", "clip": "Roll", "hooks": [{"type": "RollAnimation"}],
         "transitions": [{"to": "Walking", "exitTime": 1, "duration": 0.1}]}],
        "any": [{"to": "Roll", "when": ["Roll"], "duration": 0.05}]}]})";
    auto controller = std::make_shared<dusk::AnimatorController>();
    auto resolve = [&](std::string_view path, std::string* error) -> std::shared_ptr<const dusk::AnimationClip> {
      auto it = clips.find(std::string(path));
      if (it != clips.end()) return it->second;
      if (error) *error = "no clip " + std::string(path);
      return nullptr;
    };
    dusk::Json json;
    std::string error;
    EXPECT_TRUE(dusk::Json::Parse(text, json, &error)) << error;
    EXPECT_TRUE(dusk::AnimatorController::Parse(json, "Test", resolve, *controller, &error)) << error;
    return dusk::Asset<dusk::AnimatorController>(controller, "Test");
  }

  /// A body with its feet at `position`, facing `yaw`.
  /// `Extra`: components added before the motor, so that it finds them as its listeners.
  template <typename... Extra>
  CharacterMotor& MakeBody(dusk::Vec3 position, float yaw = 0) {
    dusk::SceneObject& o = w.Create("body");
    o.SetLayer(Layers::CharacterLayer);
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetRotation(dusk::Euler(0, yaw, 0));
    auto* capsule = o.AddComponent<dusk::CapsuleCollider>();
    capsule->SetRadius(kRadius);
    capsule->SetHeight(2);
    // Half the height, so the capsule spans y 0 to 2 and the object's origin is at its feet.
    capsule->SetCentre({0, 1, 0});
    auto* body = o.AddComponent<dusk::RigidBody>();
    body->SetUseGravity(false);
    body->SetFreezeRotation(true);
    body->SetCanSleep(false);
    o.AddComponent<dusk::Animator>()->SetController(Controller());
    (o.AddComponent<Extra>(), ...);
    return *o.AddComponent<CharacterMotor>();
  }

  void Run(float seconds) {
    // Rounds so that a product just under a whole number does not lose a frame: 0.06 s gives 3
    // frames, 0.02 s one, and less than 0.01 s none.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 50)); i < n; ++i) Frame();
  }
  template <typename Input>
  void Run(float seconds, Input input) {
    // Calls `input` ahead of every frame, so each call sees the state left by the frame before;
    // nothing is called after the last one.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 50)); i < n; ++i) {
      input();
      Frame();
    }
  }
};

}  // namespace duskline::test
