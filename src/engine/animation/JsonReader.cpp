/*
 * Checks and reads JSON members one at a time, reporting trouble through a bool and one shared
 * error text. The readers look a member up, check its type and only then write the result, and all
 * of them report through Fail, so a caller can chain calls and stop at the first false.
 */
#include "engine/animation/JsonReader.h"

#include "engine/base/Json.h"

namespace dusk {

bool JsonReader::Fail(std::string_view where, std::string_view message) const {
  // A null error pointer drops the text but still fails. Each call replaces the previous message;
  // an empty place leaves out the prefix and its colon.
  if (error_) *error_ = where.empty() ? std::string(message) : std::string(where) + ": " + std::string(message);
  return false;
}

bool JsonReader::Members(const Json& object, std::string_view where,
                         std::initializer_list<std::string_view> allowed) const {
  if (!object.IsObject()) return Fail(where, "must be an object");
  for (const auto& [key, value] : object.Members()) {
    bool known = false;
    for (std::string_view a : allowed) known = known || a == key;
    if (!known) return Fail(where, "unknown member \"" + key + "\"");
  }
  return true;
}

bool JsonReader::String(const Json& object, std::string_view key, std::string_view where, std::string& out,
                        bool required) const {
  const Json* v = object.Find(key);
  // Absent and optional is success with the output untouched, so the caller's default stands;
  // absent and required goes to Fail, whose false is the result.
  if (!v) return !required || Fail(where, "needs \"" + std::string(key) + "\"");
  if (!v->IsString()) return Fail(where, "\"" + std::string(key) + "\" must be a string");
  out = v->AsString();
  return true;
}

bool JsonReader::Number(const Json& object, std::string_view key, std::string_view where, float& out,
                        bool required) const {
  const Json* v = object.Find(key);
  if (!v) return !required || Fail(where, "needs \"" + std::string(key) + "\"");
  if (!v->IsNumber()) return Fail(where, "\"" + std::string(key) + "\" must be a number");
  out = v->AsFloat();
  return true;
}

bool JsonReader::Bool(const Json& object, std::string_view key, std::string_view where, bool& out) const {
  const Json* v = object.Find(key);
  if (!v) return true;
  if (!v->IsBool()) return Fail(where, "\"" + std::string(key) + "\" must be true or false");
  out = v->AsBool();
  return true;
}

bool JsonReader::Vector(const Json& object, std::string_view key, std::string_view where, Vec3& out) const {
  const Json* v = object.Find(key);
  if (!v) return true;
  // Read into a local first, so a failure leaves the caller's vector as it was.
  Vec4 values;
  int dimension = 0;
  if (!Values(*v, where, values, dimension)) return false;
  // A lone number passes Values with dimension 1 and is turned down here, as are lists of one, two
  // or four.
  if (dimension != 3) return Fail(where, "\"" + std::string(key) + "\" must be three numbers");
  out = Vec3(values);
  return true;
}

bool JsonReader::List(const Json& object, std::string_view key, std::string_view where, const Json*& out) const {
  out = object.Find(key);
  // The output is set before the check, so after a failure it points at the value of the wrong
  // type; use it only when the result is true.
  return !out || out->IsArray() || Fail(where, "\"" + std::string(key) + "\" must be a list");
}

bool JsonReader::Values(const Json& value, std::string_view where, Vec4& out, int& dimension) const {
  if (value.IsNumber()) {
    // A lone number fills x and zeroes the rest, the same result as a list of one.
    out = Vec4(value.AsFloat(), 0, 0, 0);
    dimension = 1;
    return true;
  }
  if (!value.IsArray() || value.Size() < 1 || value.Size() > 4) return Fail(where, "needs one to four numbers");
  // Components not given stay 0: [1, 2] gives (1, 2, 0, 0) and dimension 2. If a later element is
  // not a number, the output is left partly filled and the dimension is not set.
  out = Vec4(0.0f);
  for (size_t i = 0; i < value.Size(); ++i) {
    if (!value[i].IsNumber()) return Fail(where, "needs one to four numbers");
    out[static_cast<int>(i)] = value[i].AsFloat();
  }
  dimension = static_cast<int>(value.Size());
  return true;
}

}  // namespace dusk
