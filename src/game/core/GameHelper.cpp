/*
 * Free helpers for data-driven conditions, scene tree searches, frame time, angles, camera field
 * of view and colours. Several public functions are thin wrappers around the anonymous namespace,
 * where the actual rules sit. The only state kept here is the pair of frame-time bounds, computed
 * at the first use.
 */
#include "game/core/GameHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"

namespace duskline::GameHelper {
namespace {

// Floats are compared exactly, without a tolerance.
template <typename V>
bool Compare(CompareType type, V value, V target) {
  switch (type) {
    case CompareType::Equal: return value == target;
    case CompareType::EGreater: return value >= target;
    case CompareType::ELesser: return value <= target;
    case CompareType::Greater: return value > target;
    case CompareType::Lesser: return value < target;
    case CompareType::NotEqual: return value != target;
  }
  // Reached only by a value that names no enumerator; such a condition counts as not met.
  return false;
}

struct DeltaBounds {
  float min, max;
};
const DeltaBounds& Bounds() {
  // A quarter of a target frame to three target frames: at 60 frames per second about 0.0042 to
  // 0.05 s. Being static, the bounds would not follow a later change of targetFrameRate.
  static const DeltaBounds bounds{0.25f / static_cast<float>(StaticDatas::targetFrameRate),
                                  3.0f / static_cast<float>(StaticDatas::targetFrameRate)};
  return bounds;
}

// Depth first, starting with the object itself. The start is tested even when it is inactive, but
// an inactive child is passed over with its whole subtree.
dusk::SceneObject* FindActive(dusk::SceneObject& object, std::string_view name) {
  if (object.Name() == name) return &object;
  for (dusk::Transform* child : object.GetTransform().Children())
    if (child->Owner().ActiveSelf())
      if (dusk::SceneObject* found = FindActive(child->Owner(), name)) return found;
  return nullptr;
}

// Corrects by one turn at most: 270 becomes -90, but 600 becomes 240. The result lies in -180 to
// 180 only for inputs from -540 to 540; 180 and -180 both stay as they are.
float WrapOnce(float degrees) {
  if (degrees > 180.0f) return degrees - 360.0f;
  if (degrees < -180.0f) return degrees + 360.0f;
  return degrees;
}

}  // namespace

bool DoCompareByType(CompareType type, float value, float target) { return Compare(type, value, target); }
bool DoCompareByType(CompareType type, int value, int target) { return Compare(type, value, target); }

bool CheckModuleOpen(ModuleType type) {
  switch (type) {
    case ModuleType::Talent: return true;
    case ModuleType::CommentGuide: {
      // The level must equal a listed one; passing beyond it does not count.
      const std::vector<int>& levels = StaticDatas::OpenCommentGuidePassedLevel;
      return std::find(levels.begin(), levels.end(), UserData::AdditionalLevel) != levels.end();
    }
  }
  return false;
}

std::string GetRewardName(RewardType type) {
  for (const auto& [kind, name] : Texts::RewardTypeNames)
    if (kind == type) return std::string(name);
  // A type missing from the table shows its enumerator name, and a value without an enumerator
  // shows its number.
  std::string_view own = EnumName(type);
  return own.empty() ? std::to_string(static_cast<int>(type)) : std::string(own);
}

void SetLayer(dusk::SceneObject& parent, int layer, bool includeChildren) {
  if (includeChildren)
    parent.SetLayerRecursively(layer);
  else
    parent.SetLayer(layer);
}

void SetActive(dusk::Transform& transform, bool state) { transform.Owner().SetActive(state); }

dusk::SceneObject* FindInChildren(dusk::SceneObject* object, std::string_view name) {
  return object ? FindActive(*object, name) : nullptr;
}

dusk::Transform* FindInChildren(dusk::Transform* transform, std::string_view name) {
  dusk::SceneObject* found = transform ? FindActive(transform->Owner(), name) : nullptr;
  return found ? &found->GetTransform() : nullptr;
}

// Unlike FindInChildren, this never returns the parent itself and also searches inactive children.
// Direct children are all tested before any subtree, but the subtrees are then searched one after
// another, so a deep match under the first child wins over a shallower one under the second.
dusk::Transform* FindChildByRecursion(dusk::Transform* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (dusk::Transform* child : parent->Children())
    if (child->Owner().Name() == name) return child;
  for (dusk::Transform* child : parent->Children())
    if (dusk::Transform* found = FindChildByRecursion(child, name)) return found;
  return nullptr;
}

dusk::SceneObject* FindChildByRecursion(dusk::SceneObject* parent, std::string_view name) {
  dusk::Transform* found = parent ? FindChildByRecursion(&parent->GetTransform(), name) : nullptr;
  return found ? &found->Owner() : nullptr;
}

float GameTime() { return dusk::GameTime().time; }
float minDeltaTime() { return Bounds().min; }
float maxDeltaTime() { return Bounds().max; }
// A frame time of 0 still gives the lower bound, so a timer summed from this keeps advancing; a
// long hitch counts as three target frames.
float deltaTime() { return std::clamp(dusk::GameTime().deltaTime, Bounds().min, Bounds().max); }

dusk::Vec3 NormalizeAngle(dusk::Vec3 angles) { return {WrapOnce(angles.x), WrapOnce(angles.y), WrapOnce(angles.z)}; }

// Keeps the horizontal view of a 0.5625 wide-to-high screen and returns the vertical angle, in
// degrees, that shows it on this one. A fov of 60 stays 60 at 1080x1920 and becomes about 66 at
// 1080x2160. Both sizes must be positive, which the overload below checks.
float AdaptiveFov(float fov, dusk::IVec2 screen) {
  float ratio = static_cast<float>(screen.x) / static_cast<float>(screen.y);
  float designHalf = std::atan(std::tan(fov * dusk::kPi / 360.0f) * 0.5625f);
  return 2.0f * std::atan(std::tan(designHalf) / ratio) * 57.29578f;
}

float AdaptiveFov(float fov) {
  dusk::Engine* engine = dusk::Engine::Current();
  // The size assumed without an engine has the ratio 0.5625, so fov comes back unchanged but for
  // rounding.
  dusk::IVec2 screen = engine ? engine->ScreenSize() : dusk::IVec2(1080, 1920);
  if (screen.x <= 0 || screen.y <= 0) return fov;
  return AdaptiveFov(fov, screen);
}

bool IsInvaildVector(dusk::Vec3 v) { return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z); }

dusk::Color GetColorByString(std::string_view text) {
  dusk::Color color(0, 0, 0, 0);
  // The parser takes a C string, and a string_view need not end in a null.
  std::string copy(text);
  // A fresh transparent black is returned, so nothing the parser may have written before failing
  // gets out.
  if (!dusk::ParseHtmlColor(copy.c_str(), color)) return dusk::Color(0, 0, 0, 0);
  return color;
}

}  // namespace duskline::GameHelper
