/*
 * Turns UTF-8 markup into a flat run of characters, each with its own colour, size and link index,
 * so that later steps need not know about tags. One forward pass keeps a stack for each kind of
 * tag, seeded with the base value: an opening tag pushes, a closing tag pops, and an emitted
 * character copies the three tops. A tag whose name or value is not accepted falls through and
 * comes out as ordinary characters, beginning with its '<'.
 */
#include "engine/ui/text/RichText.h"

#include <cctype>
#include <charconv>

#include "engine/ui/text/Unicode.h"

namespace dusk {
namespace {

// Only `a` is lowered, so `b` must be passed in lower case.
bool EqualsIgnoringCase(std::u32string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] > 0x7F || std::tolower(static_cast<int>(a[i])) != b[i]) return false;
  }
  return true;
}

std::string Ascii(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c > 0x7F) return {};
    out += static_cast<char>(c);
  }
  return out;
}

// The number must take up the whole value: "24" passes, "24px" fails because parsing stops at the
// 'p'. `out` may be written even when the result is false.
bool ParseSize(std::u32string_view value, float& out) {
  std::string ascii = Ascii(value);
  if (ascii.empty()) return false;
  const char* end = ascii.data() + ascii.size();
  auto [ptr, error] = std::from_chars(ascii.data(), end, out);
  return error == std::errc() && ptr == end && out > 0 && std::isfinite(out);
}

/// A link's id, without the quotes it may stand in.
std::string LinkId(std::u32string_view value) {
  if (value.size() >= 2 && value.front() == U'"' && value.back() == U'"') value = value.substr(1, value.size() - 2);
  return EncodeUtf8(value);
}

}  // namespace

RichText ParseRichText(std::string_view text, Color baseColor, float baseSize, bool rich) {
  std::u32string codes = DecodeUtf8(text);
  RichText out;
  out.chars.reserve(codes.size());
  std::vector<Color> colors{baseColor};
  std::vector<float> sizes{baseSize};
  std::vector<int> links{-1};
  for (size_t i = 0; i < codes.size(); ++i) {
    char32_t c = codes[i];
    if (c == U'\r') {
      if (i + 1 < codes.size() && codes[i + 1] == U'\n') continue;
      c = U'\n';
    }
    if (rich && c == U'<') {
      size_t close = codes.find(U'>', i + 1);
      if (close != std::u32string::npos) {
        // For "<size=24>" the name is "size" and the value "24"; without '=' the name is the whole
        // tag.
        std::u32string_view tag(codes.data() + i + 1, close - i - 1);
        size_t equals = tag.find(U'=');
        std::u32string_view name = tag.substr(0, equals);
        std::u32string_view value = equals == std::u32string_view::npos ? U"" : tag.substr(equals + 1);
        bool taken = false;
        Color color;
        float size = 0;
        if (EqualsIgnoringCase(name, "color") && value.size() > 1 && value[0] == U'#') {
          std::string hex = Ascii(value);
          taken = !hex.empty() && ParseHtmlColor(hex.c_str(), color);
          if (taken) colors.push_back(color);
        } else if (EqualsIgnoringCase(name, "size") && ParseSize(value, size)) {
          sizes.push_back(size);
          taken = true;
        } else if (EqualsIgnoringCase(name, "link") && !LinkId(value).empty()) {
          // The index is read before the id is appended, so it points at that id. Closing a link
          // pops only the index; the id stays.
          links.push_back(static_cast<int>(out.links.size()));
          out.links.push_back(LinkId(value));
          taken = true;
        } else if (EqualsIgnoringCase(tag, "/link") && links.size() > 1) {
          links.pop_back();
          taken = true;
        } else if (EqualsIgnoringCase(tag, "/color") && colors.size() > 1) {
          colors.pop_back();
          taken = true;
        } else if (EqualsIgnoringCase(tag, "/size") && sizes.size() > 1) {
          sizes.pop_back();
          taken = true;
        }
        if (taken) {
          // The loop's own increment then steps past the '>'.
          i = close;
          continue;
        }
      }
    }
    out.chars.push_back({c, colors.back(), sizes.back(), links.back()});
  }
  return out;
}

std::u32string PlainText(std::string_view text) {
  std::u32string out;
  for (const StyledChar& c : ParseRichText(text, Color(), 1.0f).chars) out += c.code;
  return out;
}

}  // namespace dusk
