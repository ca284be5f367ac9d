#pragma once
// UTF-8 as the standard defines it: no overlong forms, no surrogates, nothing above U+10FFFF.

#include <cstddef>
#include <string>
#include <string_view>

namespace dusk {

bool IsValidUtf8(std::string_view text);
/// Reads the code point at `pos` and moves `pos` past it. At an invalid sequence it gives U+FFFD and moves one
/// byte, so a walk always ends. False only at the end of the text.
bool NextCodePoint(std::string_view text, size_t& pos, char32_t& codePoint);
/// Appends the encoding of a code point; surrogates and values above U+10FFFF append U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

constexpr char32_t kReplacementCharacter = 0xFFFD;

}  // namespace dusk
