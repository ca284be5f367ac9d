#pragma once
// Typed reads of one JSON object's members for the model files, naming the file and the place of the first fault:
// "Models/Crate.json: parts[3].size: expected 3 numbers, found \"big\"".

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

class Json;

class JsonPlace {
 public:
  /// `place` names the object in `file` ("parts[3]", empty for the whole file); faults are written to `error`.
  JsonPlace(const Json& object, std::string file, std::string place, std::string& error);

  /// The value is an object.
  bool Object();
  /// The value is an object whose members are all in `allowed` or `more`.
  bool Members(std::initializer_list<std::string_view> allowed, const std::vector<std::string_view>& more = {});
  const Json* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  // Each read leaves `out` as it was when the member is absent, and fails when it is required and absent, of the
  // wrong type, not finite or out of range.
  bool Bool(std::string_view key, bool& out);
  bool Number(std::string_view key, float& out, float lo, float hi, bool required = false);
  bool Int(std::string_view key, int& out, int lo, int hi, bool required = false);
  bool String(std::string_view key, std::string& out, bool required = false);
  /// [x, y, z].
  bool Vector(std::string_view key, Vec3& out, bool required = false);
  /// A number for all three axes, or [x, y, z]; each above zero.
  bool Scale(std::string_view key, Vec3& out);
  /// A number for both, or [a, b]; each in lo..hi.
  bool Pair(std::string_view key, Vec2& out, float lo, float hi, bool required = false);
  /// [[x, y], ...] with at least `minCount` points.
  bool Points(std::string_view key, std::vector<Vec2>& out, size_t minCount);

  /// Writes "file: place.key: message" (the key or the place may be empty) and returns false.
  bool Fail(std::string_view key, std::string_view message);
  const std::string& Place() const { return place_; }
  /// "file: place", for faults found later.
  std::string Where() const;
  /// The place of a member, for nested objects: "parts[3].shape".
  std::string At(std::string_view key) const;
  /// Reads a member's own members, reporting to the same error.
  JsonPlace Child(const Json& member, std::string_view key) const { return JsonPlace(member, file_, At(key), error_); }

 private:
  const Json& object_;
  std::string file_;
  std::string place_;
  std::string& error_;
};

}  // namespace dusk
