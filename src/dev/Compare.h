#pragma once
// The comparisons of `expect` and `play until`: KEY OP VALUE, where the value is read as a number when the key's
// value is one, and as text otherwise (true and false for flags).

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace dusk::dev {

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

/// `==`, `!=`, `<`, `<=`, `>`, `>=`; nothing for any other word.
std::optional<CompareOp> ParseCompareOp(std::string_view word);
std::string_view CompareOpText(CompareOp op);

/// Whether `actual OP expected` holds. False with a reason in `error` when they cannot be compared: a number against
/// text that is no number, or an ordering between texts or flags. `error` stays empty when it merely does not hold.
bool Compare(const Json& actual, CompareOp op, std::string_view expected, std::string& error);

/// A key's value as a person reads it: text without quotes, numbers and flags as JSON writes them.
std::string ValueText(const Json& value);

}  // namespace dusk::dev
