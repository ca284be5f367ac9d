/*
 * Turns numbers and other arguments into text by way of decimal digits. FormatList scans the
 * pattern and passes each valid placeholder to FormatArg::AppendTo, which writes text and booleans
 * directly and finite numbers either in the general form or through a Pattern. For a Pattern, the
 * value becomes a Decimal, the spec is tried as a standard one and then taken as custom, and
 * ApplyPattern rounds and lays out the digits. Floating values are first cut to 7 or 15
 * significant digits, so pattern rounding sees decimal digits, not binary residue.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace dusk {
namespace {

/// A finite number as decimal digits: value = 0.digits × 10^point, with no leading or trailing zeros in `digits`
/// (zero has no digits). 123.45 is {"12345", 3}; 0.05 is {"5", -1}.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;

  bool IsZero() const { return digits.empty(); }

  // Restores the invariant of `digits`. Dropping a leading zero moves the point left, while
  // dropping a trailing zero leaves the value as it is.
  void Trim() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') ++lead;
    digits.erase(0, lead);
    point -= static_cast<int>(lead);
    if (digits.empty()) point = 0;
  }

  /// Keeps `decimals` digits after the point, rounding half away from zero.
  void Round(int decimals) {
    // The number of leading digits that survive. 9.96 is {"996", 1}, so one decimal keeps 2
    // digits.
    int keep = point + decimals;
    if (keep >= static_cast<int>(digits.size())) return;
    // The first dropped position lies before the first digit, so it holds a zero and the value
    // rounds to zero: 0.004 to one decimal has keep = -1.
    if (keep < 0) {
      digits.clear();
      point = 0;
      return;
    }
    bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      // A carry that runs off the front adds a digit: 9.96 becomes "99", then "00", then "100"
      // with point 2, which Trim reduces to {"1", 2}, or 10. With keep = 0 the same branch turns
      // 0.5 into 1.
      if (i >= 0) {
        ++digits[i];
      } else {
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
    Trim();
  }

  /// The digit at a position counted from the point: 0 is the units, -1 the tenths, 1 the tens.
  char DigitAt(int position) const {
    // Positions outside the stored digits read as '0', so callers can pad on both sides without
    // checking the range.
    int index = point - 1 - position;
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
  }
};

/// The digits of a floating value rounded to a number of significant digits, from the exact binary value;
/// to_chars never reads the regional settings.
Decimal FromFloating(double value, int significant) {
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, significant - 1);
  *result.ptr = '\0';
  Decimal d;
  const char* p = buffer;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; *p && *p != 'e'; ++p) {
    if (std::isdigit(static_cast<unsigned char>(*p))) d.digits.push_back(*p);
  }
  // Scientific form has one digit before the point, whereas Decimal has none, hence the + 1:
  // "1.2345e+02" gives point 3.
  d.point = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
  d.Trim();
  return d;
}

Decimal FromUnsigned(uint64_t value, bool negative) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(value);
  d.point = static_cast<int>(d.digits.size());
  d.Trim();
  return d;
}

Decimal FromSigned(int64_t value) {
  // Negated as unsigned, because the magnitude of INT64_MIN does not fit in int64_t.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return FromUnsigned(magnitude, value < 0);
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

/// The general form: fixed notation for exponents from -4 to significant - 1, otherwise "d.dddE+XX".
std::string General(double value, int significant) {
  if (!std::isfinite(value)) return NonFinite(value);
  Decimal d = FromFloating(value, significant);
  // Returned before the sign is written, so negative zero prints as "0".
  if (d.IsZero()) return "0";
  std::string out = d.negative ? "-" : "";
  int exponent = d.point - 1;
  // With 7 significant digits, 10^6 has exponent 6 and prints as "1000000"; 10^7 has exponent 7
  // and prints as "1E+07".
  if (exponent > -5 && exponent < significant) {
    if (d.point <= 0) {
      out += "0.";
      // 0.05 is {"5", -1}: one zero goes between "0." and the digit.
      out.append(-d.point, '0');
      out += d.digits;
    } else {
      // Trimmed trailing zeros are put back up to the point: 1200 is {"12", 4}.
      for (int i = 0; i < d.point; ++i) out += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
      if (d.point < static_cast<int>(d.digits.size())) out += "." + d.digits.substr(d.point);
    }
    return out;
  }
  out += d.digits[0];
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + tail;
}

/// A digit pattern such as "#,##0.00" split into what it asks for.
struct Pattern {
  // Literal text around the digit part; a '%' stays in here and is printed from here.
  std::string prefix, suffix;
  int minInteger = 0;
  // Decimals up to the minimum are padded with zeros; those between it and the maximum appear only
  // when needed.
  int minDecimals = 0;
  int maxDecimals = 0;
  bool group = false;
  bool percent = false;
};

Pattern ParseCustom(std::string_view spec) {
  Pattern p;
  size_t first = spec.find_first_of("0#");
  size_t last = spec.find_last_of("0#.,");
  if (first == std::string_view::npos) {
    p.prefix = std::string(spec);
  } else {
    if (last < first) last = first;
    p.prefix = std::string(spec.substr(0, first));
    p.suffix = std::string(spec.substr(last + 1));
    std::string_view body = spec.substr(first, last - first + 1);
    size_t dot = body.find('.');
    std::string_view integer = body.substr(0, dot);
    for (char c : integer) {
      if (c == '0') ++p.minInteger;
      if (c == ',') p.group = true;
    }
    if (dot != std::string_view::npos) {
      for (char c : body.substr(dot + 1)) {
        // A '0' makes every decimal place up to it required, so "0.#0" has a minimum of 2, while
        // "0.0##" has a minimum of 1 and a maximum of 3.
        if (c == '0') p.minDecimals = ++p.maxDecimals;
        if (c == '#') ++p.maxDecimals;
      }
    }
  }
  p.percent = spec.find('%') != std::string_view::npos;
  return p;
}

/// A standard spec ("F2", "N0", "D3") as the equivalent pattern; nothing for a custom one or "G".
std::optional<Pattern> ParseStandard(std::string_view spec) {
  // Custom specs that start with a digit sign or punctuation leave here; a letter followed by
  // anything but digits leaves in the loop below.
  if (spec.empty() || !std::isalpha(static_cast<unsigned char>(spec[0]))) return std::nullopt;
  for (char c : spec.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  bool hasPrecision = spec.size() > 1;
  int precision = hasPrecision ? std::atoi(std::string(spec.substr(1)).c_str()) : 0;
  Pattern p;
  switch (std::toupper(static_cast<unsigned char>(spec[0]))) {
    case 'F':
    case 'N':
      p.minInteger = 1;
      p.minDecimals = p.maxDecimals = hasPrecision ? precision : 2;
      p.group = std::toupper(static_cast<unsigned char>(spec[0])) == 'N';
      return p;
    case 'D': p.minInteger = std::max(1, precision); return p;
    default: return std::nullopt;
  }
}

std::string ApplyPattern(Decimal d, const Pattern& p) {
  // Moving the point multiplies by 100 exactly. It must come before Round, so that 0.125 under
  // "0%" rounds as 12.5 and gives "13%".
  if (p.percent && !d.IsZero()) d.point += 2;
  d.Round(p.maxDecimals);
  std::string integer;
  // Starts at the larger of the real and the required width: 5 under "00" starts at position 1 and
  // gives "05".
  for (int position = std::max(d.point, p.minInteger) - 1; position >= 0; --position) {
    integer += d.DigitAt(position);
    // The comma follows positions 6, 3 and so on, as in 1,234,567, and never the units.
    if (p.group && position > 0 && position % 3 == 0) integer += ',';
  }
  std::string fraction;
  for (int position = -1; position >= -p.maxDecimals; --position) fraction += d.DigitAt(position);
  while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0') fraction.pop_back();
  // Tested after rounding, so -0.04 under "0.0" prints "0.0" without a sign.
  std::string out = d.negative && !d.IsZero() ? "-" : "";
  out += p.prefix + integer;
  if (!fraction.empty()) out += "." + fraction;
  return out + p.suffix;
}

bool IsGeneralSpec(std::string_view spec) { return spec.empty() || spec == "G" || spec == "g"; }

}  // namespace

std::string DoubleToText(double value) { return General(value, 15); }

void FormatArg::AppendTo(std::string& out, std::string_view spec) const {
  if (kind_ == Kind::Text) {
    out += text_;
    return;
  }
  if (kind_ == Kind::Bool) {
    out += int_ ? "True" : "False";
    return;
  }
  bool floating = kind_ == Kind::Float || kind_ == Kind::Double;
  // Infinity and NaN have no digits to lay out, so they ignore the spec.
  if (floating && !std::isfinite(double_)) {
    out += NonFinite(double_);
    return;
  }
  // Seven digits hide the binary tail of a float: 0.15f is slightly above 0.15 as a double but
  // becomes the digits "15".
  int significant = kind_ == Kind::Float ? 7 : 15;
  if (IsGeneralSpec(spec)) {
    if (floating) {
      out += General(double_, significant);
    } else {
      out += kind_ == Kind::Int ? std::to_string(int_) : std::to_string(uint_);
    }
    return;
  }
  Decimal d = floating ? FromFloating(double_, significant)
                       : (kind_ == Kind::Int ? FromSigned(int_) : FromUnsigned(uint_, false));
  std::optional<Pattern> standard = ParseStandard(spec);
  out += ApplyPattern(d, standard ? *standard : ParseCustom(spec));
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    // Doubled braces are checked before placeholders, so "{{0}}" prints "{0}" and takes no
    // argument. A single '}' falls through and is copied.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    size_t close = pattern.find('}', i + 1);
    if (close == std::string_view::npos) {
      out += pattern.substr(i);
      break;
    }
    std::string_view inside = pattern.substr(i + 1, close - i - 1);
    size_t colon = inside.find(':');
    std::string_view indexText = inside.substr(0, colon);
    std::string_view spec = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
    size_t index = 0;
    // At most nine digits keep the index below 10^9. For other text the computed index is
    // meaningless, but `valid` is then false and it goes unused.
    bool valid = !indexText.empty() && indexText.size() <= 9;
    for (char digit : indexText) {
      valid = valid && std::isdigit(static_cast<unsigned char>(digit));
      index = index * 10 + static_cast<size_t>(digit - '0');
    }
    if (valid && index < args.size()) {
      args[index].AppendTo(out, spec);
    } else {
      out += pattern.substr(i, close - i + 1);
    }
    i = close + 1;
  }
  return out;
}

}  // namespace dusk
