#pragma once
// The project's one JSON value: objects keep member order, numbers remember whether they were written as integers.
// Text is UTF-8; writing is compact, in member order, with non-ASCII characters left unescaped.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dusk {

class Json {
 public:
  enum class Type { Null, Bool, Int, Float, String, Array, Object };
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool v) : value_(v) {}
  Json(int v) : value_(static_cast<int64_t>(v)) {}
  Json(int64_t v) : value_(v) {}
  Json(uint32_t v) : value_(static_cast<int64_t>(v)) {}
  Json(float v) : value_(static_cast<double>(v)) {}
  Json(double v) : value_(v) {}
  Json(const char* v) : value_(std::string(v)) {}
  Json(std::string v) : value_(std::move(v)) {}
  Json(std::string_view v) : value_(std::string(v)) {}
  Json(Array v) : value_(std::move(v)) {}
  Json(Object v) : value_(std::move(v)) {}

  static Json MakeArray() { return Json(Array{}); }
  static Json MakeObject() { return Json(Object{}); }

  Type type() const { return static_cast<Type>(value_.index()); }
  bool IsNull() const { return type() == Type::Null; }
  bool IsBool() const { return type() == Type::Bool; }
  bool IsNumber() const { return type() == Type::Int || type() == Type::Float; }
  bool IsInt() const { return type() == Type::Int; }
  bool IsString() const { return type() == Type::String; }
  bool IsArray() const { return type() == Type::Array; }
  bool IsObject() const { return type() == Type::Object; }
  /// A readable name of the type, for messages.
  const char* TypeName() const;

  // Typed reads: false when the type does not fit (an integer fits a float; a float fits an int only when whole).
  bool Get(bool& out) const;
  bool Get(int32_t& out) const;
  bool Get(int64_t& out) const;
  bool Get(float& out) const;
  bool Get(double& out) const;
  bool Get(std::string& out) const;

  bool AsBool(bool fallback = false) const;
  int64_t AsInt(int64_t fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
  const std::string& AsString() const;  ///< Empty when not a string.

  const Array& Items() const;  ///< Empty when not an array.
  Array& Items();              ///< Turns a null into an empty array.
  const Object& Members() const;
  Object& Members();  ///< Turns a null into an empty object.
  size_t Size() const;

  /// Member lookup; nullptr when absent or not an object.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  /// Member for writing: appended when absent, keeping the place of an existing one. Turns a null into an object.
  Json& operator[](std::string_view key);
  const Json& operator[](size_t i) const { return Items()[i]; }
  void Push(Json v) { Items().push_back(std::move(v)); }

  bool operator==(const Json& o) const { return value_ == o.value_; }

  /// Parses text; on failure returns false and says where in `error` ("line 3, column 7: ...").
  static bool Parse(std::string_view text, Json& out, std::string* error = nullptr);
  /// Compact text in member order; indent > 0 pretty-prints.
  std::string Dump(int indent = -1) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

}  // namespace dusk
