/*
 * Converts between UTF-8 and code points and decides where a line may break. CanBreakBetween joins
 * the other tests: the punctuation tables and a following space forbid a break, and only then may
 * a space or a CJK character allow one.
 */
#include "engine/ui/text/Unicode.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Utf8.h"

namespace dusk {
namespace {

// Sorted lists, searched by binary search.
constexpr char32_t kClosing[] = {
    U'!',      U'%',      U')',      U',',      U'.',      U':',      U';',      U'?',      U']',      U'}',
    U'\u00B0', U'\u2019', U'\u201D', U'\u2026', U'\u2030', U'\u2032', U'\u2033', U'\u3001', U'\u3002', U'\u3009',
    U'\u300B', U'\u300D', U'\u300F', U'\u3011', U'\u3015', U'\u3017', U'\u301F', U'\u30FB', U'\uFE50', U'\uFE51',
    U'\uFE52', U'\uFE54', U'\uFE55', U'\uFE56', U'\uFE57', U'\uFF01', U'\uFF05', U'\uFF09', U'\uFF0C', U'\uFF0E',
    U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5D', U'\uFF60', U'\uFF61', U'\uFF63', U'\uFF64',
};
constexpr char32_t kOpening[] = {
    U'$',      U'(',      U'[',      U'{',      U'\u00A3', U'\u00A5', U'\u2018', U'\u201C',
    U'\u3008', U'\u300A', U'\u300C', U'\u300E', U'\u3010', U'\u3014', U'\u3016', U'\u301D',
    U'\uFF04', U'\uFF08', U'\uFF3B', U'\uFF5B', U'\uFF5F', U'\uFF62', U'\uFFE1', U'\uFFE5',
};

// An entry added out of order stops the build here; otherwise the search could miss characters
// that are in the list.
static_assert(std::is_sorted(std::begin(kClosing), std::end(kClosing)));
static_assert(std::is_sorted(std::begin(kOpening), std::end(kOpening)));

template <size_t N>
bool Contains(const char32_t (&list)[N], char32_t c) {
  return std::binary_search(list, list + N, c);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // Each code point takes at least one byte, so the byte count is always enough room.
  out.reserve(text.size());
  size_t pos = 0;
  for (char32_t c; NextCodePoint(text, pos, c);) out += c;
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

// The no-break space U+00A0 is left out, so it holds its neighbours together on one line.
bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u200B'; }

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, punctuation, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool IsClosingPunctuation(char32_t c) { return Contains(kClosing, c); }
bool IsOpeningPunctuation(char32_t c) { return Contains(kOpening, c); }

// The bans come first because they must win over the CJK rule: '中' followed by '。' gives false
// although both are CJK. In "a b" the break falls after the space, not before it, and in a run of
// spaces only after the last. One CJK neighbour is enough, so '中' followed by 'a' may break.
bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsBreakingSpace(after) || IsClosingPunctuation(after) || IsOpeningPunctuation(before)) return false;
  return IsBreakingSpace(before) || IsCjk(before) || IsCjk(after);
}

}  // namespace dusk
