/*
 * Reads the members of one JSON object into typed values, and turns the first wrong one into a
 * message that says where it stands. The typed reads, Bool aside, check type and range on a local
 * value and assign the caller's variable only once the checks pass. A failed check goes through
 * Fail, which writes the shared error string and returns false, so callers can chain reads with ||
 * and stop at the first fault.
 */
#include "engine/assets/ModelJson.h"

#include <fmt/format.h>

#include "engine/base/Json.h"

namespace dusk {
namespace {

/// No number of a model reaches ten thousand (metres, degrees, counts): larger ones are typos that would overflow
/// the mesh.
constexpr float kLargest = 10000.0f;

// `out` may already be written when the limits are checked, so each caller hands in a local and
// copies it over only on success.
bool ReadFloat(const Json& value, float& out) {
  return value.IsNumber() && value.Get(out) && IsFinite(out) && std::fabs(out) <= kLargest;
}

}  // namespace

// `object` and `error` are held by reference and must outlive this place; the two strings are its
// own copies.
JsonPlace::JsonPlace(const Json& object, std::string file, std::string place, std::string& error)
    : object_(object), file_(std::move(file)), place_(std::move(place)), error_(error) {}

// Rejecting strangers means a misspelt optional key is reported instead of silently leaving its
// default in force.
bool JsonPlace::Members(std::initializer_list<std::string_view> allowed, const std::vector<std::string_view>& more) {
  if (!Object()) return false;
  for (const auto& [key, value] : object_.Members()) {
    bool known = false;
    for (std::string_view name : allowed) known = known || name == key;
    for (std::string_view name : more) known = known || name == key;
    if (!known) return Fail(key, "unknown member");
  }
  return true;
}

bool JsonPlace::Object() {
  return object_.IsObject() || Fail("", fmt::format("expected an object, found {}", object_.TypeName()));
}

const Json* JsonPlace::Find(std::string_view key) const { return object_.Find(key); }

// Joins with a dot only when both sides have text: "parts[3]" and "size" give "parts[3].size", an
// empty place gives just "size".
std::string JsonPlace::At(std::string_view key) const {
  if (key.empty()) return place_;
  return place_.empty() ? std::string(key) : fmt::format("{}.{}", place_, key);
}

std::string JsonPlace::Where() const { return place_.empty() ? file_ : fmt::format("{}: {}", file_, place_); }

// Replaces whatever the error held, so the last call wins; Scale relies on this to put its own
// message over the one from Vector.
bool JsonPlace::Fail(std::string_view key, std::string_view message) {
  std::string at = At(key);
  error_ = at.empty() ? fmt::format("{}: {}", file_, message) : fmt::format("{}: {}: {}", file_, at, message);
  return false;
}

bool JsonPlace::Bool(std::string_view key, bool& out) {
  const Json* value = Find(key);
  if (!value) return true;
  if (!value->Get(out)) return Fail(key, fmt::format("expected true or false, found {}", value->TypeName()));
  return true;
}

bool JsonPlace::Number(std::string_view key, float& out, float lo, float hi, bool required) {
  const Json* value = Find(key);
  if (!value) return !required || Fail(key, "missing");
  float v = 0;
  if (!ReadFloat(*value, v)) return Fail(key, fmt::format("expected a number within ±10000, found {}", value->Dump()));
  // Both ends are allowed: in 0..1, the values 0 and 1 pass and 1.5 fails. ReadFloat has already
  // applied its limit, so a larger `hi` admits nothing above 10000.
  if (v < lo || v > hi) return Fail(key, fmt::format("{} is outside {}..{}", v, lo, hi));
  out = v;
  return true;
}

bool JsonPlace::Int(std::string_view key, int& out, int lo, int hi, bool required) {
  const Json* value = Find(key);
  if (!value) return !required || Fail(key, "missing");
  int32_t v = 0;
  if (!value->IsNumber() || !value->Get(v))
    return Fail(key, fmt::format("expected a whole number, found {}", value->Dump()));
  if (v < lo || v > hi) return Fail(key, fmt::format("{} is outside {}..{}", v, lo, hi));
  out = v;
  return true;
}

bool JsonPlace::String(std::string_view key, std::string& out, bool required) {
  const Json* value = Find(key);
  if (!value) return !required || Fail(key, "missing");
  if (!value->IsString()) return Fail(key, fmt::format("expected a string, found {}", value->TypeName()));
  out = value->AsString();
  return true;
}

bool JsonPlace::Vector(std::string_view key, Vec3& out, bool required) {
  const Json* value = Find(key);
  if (!value) return !required || Fail(key, "missing");
  Vec3 v(0.0f);
  bool ok = value->IsArray() && value->Size() == 3;
  // The size test above keeps the indexes in range, and `ok` in the condition stops the loop at
  // the first bad element.
  for (int i = 0; ok && i < 3; ++i) ok = ReadFloat((*value)[static_cast<size_t>(i)], v[i]);
  if (!ok) return Fail(key, fmt::format("expected 3 numbers within ±10000, found {}", value->Dump()));
  out = v;
  return true;
}

bool JsonPlace::Scale(std::string_view key, Vec3& out) {
  const Json* value = Find(key);
  if (!value) return true;
  Vec3 v(0.0f);
  if (value->IsNumber()) {
    if (!ReadFloat(*value, v.x))
      return Fail(key, fmt::format("expected a number within ±10000, found {}", value->Dump()));
    // A single number is spread over the axes, so 2 becomes (2, 2, 2).
    v = Vec3(v.x);
  } else if (!Vector(key, v)) {
    return Fail(key, fmt::format("expected a number or 3 numbers within ±10000, found {}", value->Dump()));
  }
  // Zero would flatten the shape, and a negative scale could mirror it without the loader's
  // `mirrored` flag knowing.
  if (v.x <= 0.0f || v.y <= 0.0f || v.z <= 0.0f) return Fail(key, "each scale must be above zero");
  out = v;
  return true;
}

bool JsonPlace::Pair(std::string_view key, Vec2& out, float lo, float hi, bool required) {
  const Json* value = Find(key);
  if (!value) return !required || Fail(key, "missing");
  Vec2 v(0.0f);
  bool ok = false;
  if (value->IsNumber()) {
    ok = ReadFloat(*value, v.x);
    v.y = v.x;
  } else if (value->IsArray() && value->Size() == 2) {
    ok = ReadFloat((*value)[0], v.x) && ReadFloat((*value)[1], v.y);
  }
  if (!ok) return Fail(key, fmt::format("expected a number or 2 numbers within ±10000, found {}", value->Dump()));
  // Each value is bounded on its own and their order is not checked: (0.8, 0.2) passes in 0..1.
  if (v.x < lo || v.x > hi || v.y < lo || v.y > hi) return Fail(key, fmt::format("each must lie in {}..{}", lo, hi));
  out = v;
  return true;
}

bool JsonPlace::Points(std::string_view key, std::vector<Vec2>& out, size_t minCount) {
  const Json* value = Find(key);
  if (!value) return Fail(key, "missing");
  if (!value->IsArray() || value->Size() < minCount) {
    return Fail(key, fmt::format("expected a list of at least {} [x, y] points", minCount));
  }
  // Collected aside so that a bad point late in the list leaves `out` untouched; success replaces
  // its old contents.
  std::vector<Vec2> points;
  for (size_t i = 0; i < value->Size(); ++i) {
    const Json& p = (*value)[i];
    Vec2 v(0.0f);
    if (!p.IsArray() || p.Size() != 2 || !ReadFloat(p[0], v.x) || !ReadFloat(p[1], v.y)) {
      // The index joins the key, so a bad third point of "outline" in "parts[3]" is reported at
      // "parts[3].outline[2]".
      return Fail(fmt::format("{}[{}]", key, i), fmt::format("expected 2 numbers within ±10000, found {}", p.Dump()));
    }
    points.push_back(v);
  }
  out = std::move(points);
  return true;
}

}  // namespace dusk
