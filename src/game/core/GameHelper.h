#pragma once
// The shared helpers of gameplay: data-driven comparisons, module gates, reward names, hierarchy searches, the game
// clock and a clamped frame time, angle and field-of-view conversions, and the readers and writers of data files.
// Main thread only.
//
// Static tables are JSON text resources ("Datas/Weapons" is assets/Datas/Weapons.json). The one kind of file the
// game writes is Base64 of the UTF-8 JSON text of one record, in DataPath(); plain JSON is accepted on reading.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/math/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Schema.h"
#include "game/core/CompareType.h"
#include "game/core/ModuleType.h"

namespace dusk {
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {
enum class RewardType;
}  // namespace duskline

namespace duskline::GameHelper {

inline constexpr int GroupPlayerId = 0;
inline constexpr int GroupFriendId = 0;  ///< The player counts as a friend.
inline constexpr int GroupEnemyId = 2;
inline constexpr int SidePlayer = 1;
inline constexpr int SideFriend = 1;
inline constexpr int SideEnemy = 3;
inline constexpr std::string_view PlayerTag = "Player";
/// The folder of user data files under the persistent data folder: the word RXFendal in lower case.
inline constexpr std::string_view DataFolderName = "rxfendal";

// ---- Rules
/// value OP target; false for an operator outside CompareType.
bool DoCompareByType(CompareType type, float value, float target);
bool DoCompareByType(CompareType type, int value, int target);
bool CheckModuleOpen(ModuleType type);
/// The display name of a reward kind, or the kind's own name when it has none.
std::string GetRewardName(RewardType type);

// ---- Hierarchy
/// With `includeChildren` every object below too, inactive ones included.
void SetLayer(dusk::SceneObject& parent, int layer, bool includeChildren);
void SetActive(dusk::Transform& transform, bool state);
/// The first object of that name among the object itself and its active descendants, depth first.
dusk::SceneObject* FindInChildren(dusk::SceneObject* object, std::string_view name);
dusk::Transform* FindInChildren(dusk::Transform* transform, std::string_view name);
/// A direct child of that name, else the same search in each child in order; inactive ones too.
dusk::Transform* FindChildByRecursion(dusk::Transform* parent, std::string_view name);
dusk::SceneObject* FindChildByRecursion(dusk::SceneObject* parent, std::string_view name);

// ---- Time and geometry
/// Scaled seconds since start; stops while the time scale is 0.
float GameTime();
/// The frame time clamped to [0.25, 3] / target frame rate, the bounds fixed at first use; never 0.
float deltaTime();
float minDeltaTime();
float maxDeltaTime();
/// Each Euler angle above 180 has 360 taken off once, below -180 added once (degrees).
dusk::Vec3 NormalizeAngle(dusk::Vec3 angles);
/// The vertical field of view, degrees, that keeps the horizontal view of a 9:16 screen on this screen.
float AdaptiveFov(float fov);
float AdaptiveFov(float fov, dusk::IVec2 screen);
bool IsInvaildVector(dusk::Vec3 v);
/// The colour of an HTML colour text ("#D50000"); clear black when it is not one.
dusk::Color GetColorByString(std::string_view text);

// ---- Lists
template <typename T>
bool Contains(std::span<const T> array, const T& item) {
  for (const T& element : array)
    if (element == item) return true;
  return false;
}
/// The first element, or the type's default value for an empty list.
template <typename T>
T First(const std::vector<T>& list) {
  return list.empty() ? T{} : list.front();
}

// ---- Data files
/// The folder of user data files, ending in "/": the persistent data folder + "rxfendal/".
std::string DataPath();
/// A resource of type T by path; empty when missing.
template <typename T>
dusk::Asset<T> GetResAsset(std::string_view path) {
  return dusk::Asset<T>::Load(path);
}

namespace detail {
/// The text of a static table resource; throws std::runtime_error when it is missing or not JSON.
dusk::Json ReadTableJson(std::string_view path);
/// The JSON of a user data file: nothing when no file is there; throws std::runtime_error when it will not read
/// or is not JSON.
std::optional<dusk::Json> ReadUserDataJson(std::string_view name);
/// False, with a warning, when the file could not be written.
bool WriteUserDataText(std::string_view name, const std::string& json);
[[noreturn]] void ThrowReadErrors(std::string_view what, const std::vector<std::string>& errors);

template <typename T>
T FromJson(const dusk::Json& json, std::string_view what) {
  T value{};
  dusk::ReadContext ctx;
  ctx.file = std::string(what);
  ctx.strict = false;
  if (!dusk::ReadValue(json, value, ctx)) ThrowReadErrors(what, ctx.errors);
  return value;
}
}  // namespace detail

/// The table at a resource path, read into T; throws std::runtime_error when it cannot be read.
template <typename T>
T ReadDataServiceRequest(std::string_view path) {
  return detail::FromJson<T>(detail::ReadTableJson(path), path);
}
/// The record in the user data file of that name; nothing when there is no file; throws when it does not read.
template <typename T>
std::optional<T> ReadUserDataServiceRequest(std::string_view name) {
  std::optional<dusk::Json> json = detail::ReadUserDataJson(name);
  if (!json) return std::nullopt;
  return detail::FromJson<T>(*json, name);
}
/// The record as JSON text: compact, members in order.
template <typename T>
std::string ToJson(const T& data) {
  dusk::WriteContext ctx;
  return dusk::WriteValue(data, ctx).Dump();
}
/// Writes the record to the user data file of that name, making the folder when missing. False, with a warning, when
/// it could not be written.
template <typename T>
bool WriteUserDataServiceRequest(std::string_view name, const T& data) {
  return detail::WriteUserDataText(name, ToJson(data));
}

}  // namespace duskline::GameHelper
