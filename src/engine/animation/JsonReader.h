#pragma once
// Strict reading of the animation files: every failure names the place ("states[2].transitions[0]: ...") and an
// unknown member is an error, so a typo never turns into a silent default.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace dusk {

class Json;

class JsonReader {
 public:
  explicit JsonReader(std::string* error) : error_(error) {}

  /// Always false, for `return reader.Fail(...)`.
  bool Fail(std::string_view where, std::string_view message) const;
  /// The value is an object whose members are all among `allowed`.
  bool Members(const Json& object, std::string_view where, std::initializer_list<std::string_view> allowed) const;
  // Optional members keep `out` when absent; a present member of the wrong type fails.
  bool String(const Json& object, std::string_view key, std::string_view where, std::string& out,
              bool required = false) const;
  bool Number(const Json& object, std::string_view key, std::string_view where, float& out,
              bool required = false) const;
  bool Bool(const Json& object, std::string_view key, std::string_view where, bool& out) const;
  bool Vector(const Json& object, std::string_view key, std::string_view where, Vec3& out) const;
  /// An optional array member: `out` is null when absent; present but no array fails.
  bool List(const Json& object, std::string_view key, std::string_view where, const Json*& out) const;
  /// A number or an array of one to four numbers; `dimension` gets the count.
  bool Values(const Json& value, std::string_view where, Vec4& out, int& dimension) const;

 private:
  std::string* error_;
};

}  // namespace dusk
