#pragma once
// Positional formatting of player-facing texts: "Level {0}", "{0:0.0} s", "{1:0.}%". Numbers never depend on the
// regional settings: "." is always the decimal separator and "," the group separator.
//
// A placeholder is "{index}" or "{index:spec}". "{{" and "}}" write single braces. A placeholder whose index has no
// argument, or that does not parse, stays in the output exactly as written.
//
// Specs for numbers:
//   custom   "0.0", "0.", "00", "0.##", "#,##0", "0%": '0' is a required digit, '#' an optional one, ',' in the
//            integer part groups thousands, '%' multiplies by 100; other characters are copied. Rounding is half
//            away from zero on the shortest digits of the value (so 0.15f with "0.0" gives "0.2").
//   standard "F2" (fixed), "N0" (fixed with groups), "D3" (zero-padded integer), "G" (the general form).
// Without a spec a float prints in the general form: at most 7 significant digits (15 for a double), no trailing
// zeros, exponent form "1E+07" from 10^7 on and below 10^-4; booleans print "True" and "False".
//
// An enumeration prints by name through an `EnumName(value)` that the caller declares beside the enumeration, found
// by argument-dependent lookup.

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace dusk {

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumName(e) } -> std::convertible_to<std::string_view>;
};

/// One argument of Format, held by value.
class FormatArg {
 public:
  FormatArg(bool v) : kind_(Kind::Bool), int_(v ? 1 : 0) {}
  FormatArg(char v) : kind_(Kind::Text), text_(1, v) {}
  template <std::signed_integral T>
  requires(!std::same_as<T, char>) FormatArg(T v) : kind_(Kind::Int), int_(v) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v) : kind_(Kind::UInt), uint_(v) {}
  FormatArg(float v) : kind_(Kind::Float), double_(v) {}
  FormatArg(double v) : kind_(Kind::Double), double_(v) {}
  FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
  FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
  FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
  template <NamedEnum E>
  FormatArg(E v) : kind_(Kind::Text), text_(std::string_view(EnumName(v))) {}
  template <typename E>
  requires(std::is_enum_v<E> && !NamedEnum<E>) FormatArg(E) {
    static_assert(NamedEnum<E>, "declare `std::string_view EnumName(E)` beside the enumeration to format it");
  }

  /// Appends the argument under a spec (empty: the general form).
  void AppendTo(std::string& out, std::string_view spec) const;

 private:
  enum class Kind { Bool, Int, UInt, Float, Double, Text };
  Kind kind_ = Kind::Text;
  int64_t int_ = 0;
  uint64_t uint_ = 0;
  double double_ = 0;
  std::string text_;
};

/// Replaces the placeholders of `pattern` with `args`.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatList(pattern, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatList(pattern, list);
  }
}

/// The general form of a double, with at most 15 significant digits.
std::string DoubleToText(double value);

}  // namespace dusk
