#include "engine/base/Json.h"

#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace dusk {
namespace {

using nj = nlohmann::ordered_json;

const std::string kEmptyString;
const Json::Array kEmptyArray;
const Json::Object kEmptyObject;

/// Deepest nesting of arrays and objects a text may have: deeper than any of ours, shallow enough that what recurses
/// through a value (writing it, freeing it) never exhausts the stack. Deeper texts fail to parse.
constexpr int kMaxDepth = 512;

/// Builds a Json straight from the parser's events, without an intermediate tree. The parser's own tree builder
/// with a callback, which is how a depth limit is usually set, looks through every earlier element of an array each
/// time one of its objects ends, which is quadratic in a long array of objects (a map's culling tree).
class Reader {
 public:
  explicit Reader(Json& root) : root_(root) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool v) { return Put(v); }
  bool number_integer(nj::number_integer_t v) { return Put(static_cast<int64_t>(v)); }
  bool number_unsigned(nj::number_unsigned_t v) {
    if (v <= static_cast<uint64_t>(INT64_MAX)) return Put(static_cast<int64_t>(v));
    return Put(static_cast<double>(v));
  }
  bool number_float(nj::number_float_t v, const nj::string_t&) { return Put(static_cast<double>(v)); }
  bool string(nj::string_t& v) { return Put(std::move(v)); }
  bool binary(nj::binary_t&) { return Put(nullptr); }  // Not in JSON text.

  bool start_object(std::size_t) { return Open(Json::Object{}); }
  bool start_array(std::size_t) { return Open(Json::Array{}); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(nj::string_t& k) {
    // A repeated member keeps its first place and takes the last value, as a map would.
    repeated_ = open_.back()->Find(k);
    key_ = std::move(k);
    return true;
  }

  /// A syntax error, or a number beyond a double: thrown for the caller's message.
  template <class Error>
  bool parse_error(std::size_t, const std::string&, const Error& e) {
    throw e;
  }

 private:
  /// Puts the value where it goes: the root, the end of the open array, or the member whose key came last.
  template <class T>
  Json& Place(T&& v) {
    if (open_.empty()) return root_ = Json(std::forward<T>(v));
    Json& container = *open_.back();
    if (container.IsArray()) return container.Items().emplace_back(std::forward<T>(v));
    if (repeated_) return *repeated_ = Json(std::forward<T>(v));
    return container.Members().emplace_back(std::move(key_), std::forward<T>(v)).second;
  }
  template <class T>
  bool Put(T&& v) {
    Place(std::forward<T>(v));
    return true;
  }
  template <class T>
  bool Open(T&& container) {
    if (open_.size() >= static_cast<size_t>(kMaxDepth))
      throw std::length_error("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    open_.push_back(&Place(std::forward<T>(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  std::vector<Json*> open_;   ///< The arrays and objects being filled, outermost first.
  std::string key_;           ///< In the innermost open object, the key that came last...
  Json* repeated_ = nullptr;  ///< ...and its member when the key came before.
};

nj ToNlohmann(const Json& j) {
  switch (j.type()) {
    case Json::Type::Null: return nullptr;
    case Json::Type::Bool: return j.AsBool();
    case Json::Type::Int: return j.AsInt();
    case Json::Type::Float: {
      double d = j.AsDouble();
      if (!std::isfinite(d)) return nullptr;
      return d;
    }
    case Json::Type::String: return j.AsString();
    case Json::Type::Array: {
      nj a = nj::array();
      for (const auto& e : j.Items()) a.push_back(ToNlohmann(e));
      return a;
    }
    case Json::Type::Object: {
      nj o = nj::object();
      for (const auto& [k, v] : j.Members()) o[k] = ToNlohmann(v);
      return o;
    }
  }
  return nullptr;
}

}  // namespace

const char* Json::TypeName() const {
  switch (type()) {
    case Type::Null: return "null";
    case Type::Bool: return "boolean";
    case Type::Int: return "integer";
    case Type::Float: return "number";
    case Type::String: return "string";
    case Type::Array: return "array";
    case Type::Object: return "object";
  }
  return "?";
}

bool Json::Get(bool& out) const {
  if (auto* b = std::get_if<bool>(&value_)) {
    out = *b;
    return true;
  }
  return false;
}

bool Json::Get(int64_t& out) const {
  if (auto* i = std::get_if<int64_t>(&value_)) {
    out = *i;
    return true;
  }
  if (auto* d = std::get_if<double>(&value_)) {
    if (std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) < 9.2e18) {
      out = static_cast<int64_t>(*d);
      return true;
    }
  }
  return false;
}

bool Json::Get(int32_t& out) const {
  int64_t v;
  if (!Get(v) || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int32_t>(v);
  return true;
}

bool Json::Get(double& out) const {
  if (auto* d = std::get_if<double>(&value_)) {
    out = *d;
    return true;
  }
  if (auto* i = std::get_if<int64_t>(&value_)) {
    out = static_cast<double>(*i);
    return true;
  }
  return false;
}

bool Json::Get(float& out) const {
  double d;
  if (!Get(d)) return false;
  out = static_cast<float>(d);
  return true;
}

bool Json::Get(std::string& out) const {
  if (auto* s = std::get_if<std::string>(&value_)) {
    out = *s;
    return true;
  }
  return false;
}

bool Json::AsBool(bool fallback) const {
  bool v;
  return Get(v) ? v : fallback;
}
int64_t Json::AsInt(int64_t fallback) const {
  int64_t v;
  return Get(v) ? v : fallback;
}
double Json::AsDouble(double fallback) const {
  double v;
  return Get(v) ? v : fallback;
}
const std::string& Json::AsString() const {
  auto* s = std::get_if<std::string>(&value_);
  return s ? *s : kEmptyString;
}

const Json::Array& Json::Items() const {
  auto* a = std::get_if<Array>(&value_);
  return a ? *a : kEmptyArray;
}
Json::Array& Json::Items() {
  if (IsNull()) value_ = Array{};
  return std::get<Array>(value_);
}
const Json::Object& Json::Members() const {
  auto* o = std::get_if<Object>(&value_);
  return o ? *o : kEmptyObject;
}
Json::Object& Json::Members() {
  if (IsNull()) value_ = Object{};
  return std::get<Object>(value_);
}
size_t Json::Size() const {
  if (auto* a = std::get_if<Array>(&value_)) return a->size();
  if (auto* o = std::get_if<Object>(&value_)) return o->size();
  return 0;
}

const Json* Json::Find(std::string_view key) const {
  auto* o = std::get_if<Object>(&value_);
  if (!o) return nullptr;
  for (const auto& m : *o)
    if (m.first == key) return &m.second;
  return nullptr;
}
Json* Json::Find(std::string_view key) {
  auto* o = std::get_if<Object>(&value_);
  if (!o) return nullptr;
  for (auto& m : *o)
    if (m.first == key) return &m.second;
  return nullptr;
}
Json& Json::operator[](std::string_view key) {
  if (Json* found = Find(key)) return *found;
  Object& o = Members();
  o.emplace_back(std::string(key), Json());
  return o.back().second;
}

bool Json::Parse(std::string_view text, Json& out, std::string* error) {
  try {
    Json parsed;
    Reader reader(parsed);
    nj::sax_parse(text.begin(), text.end(), &reader);
    out = std::move(parsed);
    return true;
  } catch (const std::length_error& e) {
    if (error) *error = e.what();
    return false;
  } catch (const nj::out_of_range& e) {
    // A number too large for a double ("1E400"): the text is not one we can read.
    if (error) {
      std::string what = e.what();
      auto colon = what.rfind("] ");
      *error = colon == std::string::npos ? what : what.substr(colon + 2);
    }
    return false;
  } catch (const nj::parse_error& e) {
    if (error) {
      // Work out line and column from the byte offset.
      size_t line = 1, column = 1;
      for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
          ++line;
          column = 1;
        } else {
          ++column;
        }
      }
      std::string what = e.what();
      auto colon = what.rfind(": ");
      *error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
               (colon == std::string::npos ? what : what.substr(colon + 2));
    }
    return false;
  }
}

std::string Json::Dump(int indent) const {
  return ToNlohmann(*this).dump(indent, ' ', false, nj::error_handler_t::replace);
}

}  // namespace dusk
