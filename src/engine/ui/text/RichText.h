#pragma once
// Markup inside UI texts: <color=#RRGGBB>, <color=#RRGGBBAA> (hex digits and tag names in either case) closed by
// </color>; <size=N> closed by </size>, N in layout units; <link=ID> or <link="ID"> closed by </link>, a part that can
// be tapped. Tags nest and sit side by side; each kind closes its own latest opening. Anything else between angle
// brackets, and a closing tag with nothing open, is plain text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

/// A character with the colour and size in force where it stands.
struct StyledChar {
  char32_t code = 0;
  Color color;
  float size = 0;  ///< Layout units.
  int link = -1;   ///< Index in RichText::links; -1 outside links.
};

struct RichText {
  std::vector<StyledChar> chars;
  std::vector<std::string> links;  ///< The ids of the links, in the order they open.
};

/// The characters of a UTF-8 text, with tags applied over a base colour and size. "\r\n" reads as one newline.
RichText ParseRichText(std::string_view text, Color baseColor, float baseSize, bool rich = true);

/// The text with its tags removed.
std::u32string PlainText(std::string_view text);

}  // namespace dusk
