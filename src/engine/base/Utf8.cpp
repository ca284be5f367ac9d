/*
 * Turns bytes into code points and back, with one strict decoder behind both the validity test and
 * the walk. The two readers differ only in how they take its answer of 0: validation stops, the
 * walk substitutes a character and goes on. Nothing is kept between calls; the caller holds the
 * position.
 */
#include "engine/base/Utf8.h"

#include <cstdint>

namespace dusk {
namespace {

/// Length of the valid sequence at `pos` and its code point, or 0 when it is invalid.
size_t Decode(std::string_view text, size_t pos, char32_t& codePoint) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  uint8_t lead = byte(pos);
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  size_t length;
  char32_t min;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, min = 0x80, codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, min = 0x800, codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, min = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  // Tested before the loop reads, so a sequence cut short by the end of the text is not read past
  // it.
  if (text.size() - pos < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    uint8_t b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return 0;
    codePoint = codePoint << 6 | (b & 0x3F);
  }
  // `min` catches overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte sequence must
  // reach.
  if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  char32_t codePoint;
  for (size_t pos = 0; pos < text.size();) {
    size_t length = Decode(text, pos, codePoint);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

bool NextCodePoint(std::string_view text, size_t& pos, char32_t& codePoint) {
  if (pos >= text.size()) return false;
  size_t length = Decode(text, pos, codePoint);
  if (length == 0) {
    codePoint = kReplacementCharacter;
    // A longer step could swallow good text: E2 41 gives U+FFFD, then "A".
    length = 1;
  }
  pos += length;
  return true;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+00E9 becomes C3 A9: the top bits 3, then the low six 0x29.
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace dusk
