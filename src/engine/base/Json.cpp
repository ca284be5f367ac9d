#include "engine/base/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace dusk {
namespace {

using nj = nlohmann::ordered_json;

const std::string kEmptyString;
const Json::Array kEmptyArray;
const Json::Object kEmptyObject;

/// Deepest nesting of arrays and objects a text may have: deeper than any of ours, shallow enough that the
/// conversions below, which recurse, never exhaust the stack. Deeper texts fail to parse.
constexpr int kMaxDepth = 512;

Json FromNlohmann(const nj& j) {
  switch (j.type()) {
    case nj::value_t::null: return Json();
    case nj::value_t::boolean: return Json(j.get<bool>());
    case nj::value_t::number_integer: return Json(j.get<int64_t>());
    case nj::value_t::number_unsigned: {
      auto u = j.get<uint64_t>();
      if (u <= static_cast<uint64_t>(INT64_MAX)) return Json(static_cast<int64_t>(u));
      return Json(static_cast<double>(u));
    }
    case nj::value_t::number_float: return Json(j.get<double>());
    case nj::value_t::string: return Json(j.get<std::string>());
    case nj::value_t::array: {
      Json::Array a;
      a.reserve(j.size());
      for (const auto& e : j) a.push_back(FromNlohmann(e));
      return Json(std::move(a));
    }
    case nj::value_t::object: {
      Json::Object o;
      o.reserve(j.size());
      for (auto it = j.begin(); it != j.end(); ++it) {
        // A repeated member keeps its first place and the last value, as a map would.
        bool found = false;
        for (auto& m : o)
          if (m.first == it.key()) {
            m.second = FromNlohmann(it.value());
            found = true;
          }
        if (!found) o.emplace_back(it.key(), FromNlohmann(it.value()));
      }
      return Json(std::move(o));
    }
    default: return Json();
  }
}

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
    // Nesting deeper than any of our texts would only serve to exhaust the stack of the conversions below.
    nj parsed = nj::parse(text.begin(), text.end(), [](int depth, nj::parse_event_t, nj&) {
      if (depth > kMaxDepth) throw std::length_error("nested deeper than " + std::to_string(kMaxDepth) + " levels");
      return true;
    });
    out = FromNlohmann(parsed);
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
