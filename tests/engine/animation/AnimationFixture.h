/*
 * Turns JSON text into clips and controllers, and loads the one skeleton they animate from the
 * project's assets. Text goes through ParseJson and then through the type's own Parse. A
 * controller finds its clips in a map the test supplies, so no clip files are needed. Failures are
 * mostly recorded with EXPECT, so a helper goes on and returns after one, and a test may see
 * further failures that follow from the first.
 */
#pragma once
// Clips and controllers written inline for the animation tests, over the project's humanoid skeleton.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimatorRuntime.h"
#include "engine/animation/Register.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"

namespace dusk::test {

// EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
// returns one.
inline Json ParseJson(std::string_view text) {
  Json json;
  std::string error;
  EXPECT_TRUE(Json::Parse(text, json, &error)) << error;
  return json;
}

inline std::shared_ptr<const AnimationClip> MakeClip(std::string name, std::string_view text) {
  auto clip = std::make_shared<AnimationClip>();
  std::string error;
  EXPECT_TRUE(AnimationClip::Parse(ParseJson(text), std::move(name), *clip, &error)) << error;
  return clip;
}

inline std::shared_ptr<const Skeleton> Humanoid() {
  // The skeleton is named relative to the asset root, so the root has to be set before the load.
  SetAssetRoot(dusk::source_tree::AssetsDir());
  RegisterAnimation();
  std::string error;
  auto skeleton = Skeleton::Load("Skeletons/Humanoid", &error).Shared();
  EXPECT_TRUE(skeleton) << error;
  return skeleton;
}

/// Parses a controller whose clip paths name entries of `clips`.
inline std::shared_ptr<const AnimatorController> MakeController(
    std::string_view text, const std::map<std::string, std::shared_ptr<const AnimationClip>>& clips,
    std::string* failure = nullptr) {
  auto controller = std::make_shared<AnimatorController>();
  // A path missing from the map gives null and an error naming it, provided the caller passed
  // somewhere to put the error.
  auto resolve = [&](std::string_view path, std::string* error) -> std::shared_ptr<const AnimationClip> {
    auto it = clips.find(std::string(path));
    if (it != clips.end()) return it->second;
    if (error) *error = "no clip " + std::string(path);
    return nullptr;
  };
  std::string error;
  bool ok = AnimatorController::Parse(ParseJson(text), "Test", resolve, *controller, &error);
  // Passing `failure` means the test expects or inspects a parse error: the text is handed over
  // and null is returned, without failing the test. Malformed JSON still fails it, inside
  // ParseJson.
  if (failure) {
    *failure = error;
    return ok ? controller : nullptr;
  }
  EXPECT_TRUE(ok) << error;
  // Without `failure` the result is not null even when parsing failed.
  return controller;
}

/// A hook that writes what happens to it into a shared log: "Enter Idle", "Exit Walk 1.25".
class RecordingHook final : public StateHook {
 public:
  explicit RecordingHook(std::vector<std::string>& log) : log_(log) {}
  void OnEnter(AnimatorRuntime&, const StateInfo& s, int) override { log_.push_back("Enter " + std::string(s.Name())); }
  void OnUpdate(AnimatorRuntime&, const StateInfo& s, int) override {
    log_.push_back("Update " + std::string(s.Name()));
  }
  void OnExit(AnimatorRuntime&, const StateInfo& s, int) override { log_.push_back("Exit " + std::string(s.Name())); }

 private:
  // Held by reference, so the test's log must outlive the hook and whatever owns it.
  std::vector<std::string>& log_;
};

}  // namespace dusk::test
