#pragma once
// Records and collections kept as JSON text in the preference store. The text is compact, in insertion order, with
// integer map keys as decimal member names; unknown members are read past and absent ones keep their defaults.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Schema.h"

namespace duskline::PrefsJson {

/// The JSON text of a value; `null` for an empty optional.
template <typename T>
std::string ToText(const T& value) {
  return dusk::WriteRecord(value).Dump();
}

/// Stores the value's text under `key`. Setting the text a key already holds writes nothing.
template <typename T>
bool SetObject(dusk::PreferenceStore& store, std::string_view key, const T& value) {
  store.SetString(key, ToText(value));
  return true;
}

/// The stored value; none when the key is absent, the text is `null`, or it does not read as a T (the reason
/// goes to `error`).
template <typename T>
std::optional<T> GetObject(const dusk::PreferenceStore& store, std::string_view key, std::string* error = nullptr) {
  if (!store.HasKey(key)) return std::nullopt;
  dusk::Json json;
  std::string parseError;
  if (!dusk::Json::Parse(store.GetString(key), json, &parseError)) {
    if (error) *error = parseError;
    return std::nullopt;
  }
  if (json.type() == dusk::Json::Type::Null) return std::nullopt;
  dusk::ReadContext ctx;
  ctx.strict = false;
  ctx.file = std::string(key);
  T value{};
  if (!dusk::ReadRecord(json, value, ctx)) {
    if (error) *error = ctx.errors.empty() ? "unreadable" : ctx.errors.front();
    return std::nullopt;
  }
  return value;
}

}  // namespace duskline::PrefsJson
