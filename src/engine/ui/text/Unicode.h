#pragma once
// What the text code needs to know of Unicode: decoding UTF-8 and the classes that decide where a line may break.
// Latin breaks after spaces; Chinese (either script) breaks between any two characters, except that no line starts
// with closing punctuation and none ends with opening punctuation.

#include <string>
#include <string_view>

namespace dusk {

/// The code points of UTF-8 text; a malformed byte becomes U+FFFD and decoding goes on after it.
std::u32string DecodeUtf8(std::string_view text);
/// The UTF-8 bytes of code points.
std::string EncodeUtf8(std::u32string_view text);

/// A space at which Latin text wraps (and which may hang past the end of a line).
bool IsBreakingSpace(char32_t c);
/// Ideographs, kana, hangul and the full-width forms and punctuation set among them.
bool IsCjk(char32_t c);
/// Punctuation that must not start a line: ，。、；：？！）」』】》… and their ASCII kin.
bool IsClosingPunctuation(char32_t c);
/// Punctuation that must not end a line: （「『【《“ and their ASCII kin.
bool IsOpeningPunctuation(char32_t c);
/// Whether a line may break between two neighbouring characters.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace dusk
