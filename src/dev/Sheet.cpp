// `sheet`: many views on one picture, each with its name under it in the game's own typeface.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>

#include "dev/Tool.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/platform/Window.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/Unicode.h"

namespace dusk::dev {
namespace {

constexpr int kGap = 6;                                 ///< Pixels between cells and round the sheet.
constexpr int kCaptionPixels = 22;                      ///< Text size of a name, shrunk for a name wider than its cell.
constexpr int kSmallestCaption = 14;                    ///< Pixels: a longer name is cut.
constexpr int kCaptionBand = 34;                        ///< Pixels under each picture for its name.
constexpr uint8_t kBackground[3] = {0x1d, 0x1f, 0x26};  ///< Dark slate, as the panels.
constexpr uint8_t kInk[3] = {0xe8, 0xe2, 0xd4};         ///< Warm white.

// One cell of the sheet: the view to draw and the name to write under it.
struct Item {
  ViewOptions view;
  std::string caption;
};

// Reads the JSON list into items, whose order becomes the order of the cells. Only "path" is
// required. It stops at the first bad entry with the earlier ones already added, so the items are
// of use only after a true result.
bool ReadItems(const SheetOptions& o, std::vector<Item>& items, std::string& error) {
  const std::optional<std::string> text = ReadFile(o.list);
  if (!text) {
    error = o.list + ": cannot be read";
    return false;
  }
  Json list;
  std::string parseError;
  if (!Json::Parse(*text, list, &parseError)) {
    error = o.list + ": " + parseError;
    return false;
  }
  // An empty list is refused here because DrawSheet caps its columns at the number of items and
  // then divides by them.
  if (!list.IsArray() || list.Size() == 0) {
    error = o.list + ": wants a list of {\"path\", \"caption\", \"clip\", \"yaw\"}";
    return false;
  }
  for (const Json& entry : list.Items()) {
    const Json* path = entry.Find("path");
    if (!path || !path->IsString()) {
      error = o.list + ": an entry without a \"path\"";
      return false;
    }
    Item item;
    item.view.path = path->AsString();
    // Each view is drawn at the cell's size, which Paste relies on.
    item.view.size = o.cell;
    item.view.frames = 1;
    item.view.assetsDir = o.assetsDir;
    if (const Json* clip = entry.Find("clip")) item.view.clip = clip->AsString();
    if (const Json* yaw = entry.Find("yaw"); yaw && yaw->IsNumber()) item.view.yaw = yaw->AsFloat();
    const Json* caption = entry.Find("caption");
    item.caption = caption && caption->IsString() ? caption->AsString() : item.view.path;
    items.push_back(std::move(item));
  }
  return true;
}

// Mixes the ink into one pixel by its coverage, 0 to 255, leaving alpha as it is. Pixels off the
// sheet are skipped, so a caption may run over the edge.
void Blend(Picture& sheet, int x, int y, uint8_t coverage) {
  if (x < 0 || y < 0 || x >= sheet.size.x || y >= sheet.size.y || coverage == 0) return;
  uint8_t* p = &sheet.rgba[(static_cast<size_t>(y) * static_cast<size_t>(sheet.size.x) + static_cast<size_t>(x)) * 4];
  // Adding 127 rounds to the nearest value: red 29 under ink 232 at coverage 128 gives 33379 /
  // 255, about 130.9, stored as 131 and not 130.
  for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * (255 - coverage) + kInk[c] * coverage + 127) / 255);
}

/// The caption centred on `centreX`, its line's middle at `middleY`.
void DrawCaption(const FontLibrary& fonts, const std::string& text, int centreX, int middleY, int maxWidth,
                 Picture& sheet) {
  std::u32string codes = DecodeUtf8(text);
  // Gives the line's width in ems, to be multiplied by the pixel size, and refills the glyphs so
  // that they match the text just measured.
  auto measure = [&](const std::u32string& line, std::vector<GlyphId>& glyphs) {
    glyphs.clear();
    float ems = 0;
    for (const char32_t c : line) {
      glyphs.push_back(fonts.Find(c));
      ems += fonts.Advance(glyphs.back());
    }
    return ems;
  };
  std::vector<GlyphId> glyphs;
  float width = measure(codes, glyphs);
  // An empty caption ends here, before the division by its width and the use of its first glyph.
  if (glyphs.empty()) return;
  // The largest whole size that fits, within the limits: 12 ems in 200 pixels gives 16, while 20
  // ems would give 10, is raised to 14 and is then cut below.
  const int pixels =
      std::clamp(static_cast<int>(static_cast<float>(maxWidth) / width), kSmallestCaption, kCaptionPixels);
  // Too long even when small: cut, with an ellipsis.
  const std::u32string ellipsis = fonts.Has(U'\u2026') ? U"\u2026" : U"...";
  while (width * static_cast<float>(pixels) > static_cast<float>(maxWidth) && codes.size() > ellipsis.size() + 1) {
    // The first pass drops one character; later ones also drop the ellipsis added before, so
    // abcdef becomes abcde… and then abcd…
    codes.resize(codes.size() - (codes.ends_with(ellipsis) ? ellipsis.size() + 1 : 1));
    while (!codes.empty() && IsBreakingSpace(codes.back())) codes.pop_back();
    codes += ellipsis;
    width = measure(codes, glyphs);
  }
  // The first glyph's face sets the baseline for the whole line, even where other glyphs come from
  // another face.
  const FaceMetrics& m = fonts.Metrics(glyphs.front().face);
  float pen = static_cast<float>(centreX) - width * static_cast<float>(pixels) * 0.5f;
  const int baseline = middleY + static_cast<int>(std::lround((m.ascender - m.descender) * 0.5f * pixels));
  for (const GlyphId g : glyphs) {
    const GlyphBitmap bitmap = fonts.Rasterize(g, pixels, 0);
    // The pen stays fractional and is rounded afresh for each glyph, so rounding errors do not add
    // up along the line.
    const int x0 = static_cast<int>(std::lround(pen)) + bitmap.left, y0 = baseline - bitmap.top;
    for (int y = 0; y < bitmap.height; ++y)
      for (int x = 0; x < bitmap.width; ++x)
        Blend(sheet, x0 + x, y0 + y, bitmap.pixels[static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) + x]);
    pen += fonts.Advance(g) * static_cast<float>(pixels);
  }
}

// Copies the picture row by row, four bytes a pixel, with its top left corner at x0, y0. Nothing
// is clipped, so it must fit inside the sheet.
void Paste(const Picture& picture, int x0, int y0, Picture& sheet) {
  for (int y = 0; y < picture.size.y; ++y) {
    const auto row = picture.rgba.begin() + static_cast<std::ptrdiff_t>(y) * picture.size.x * 4;
    std::copy(row, row + static_cast<std::ptrdiff_t>(picture.size.x) * 4,
              sheet.rgba.begin() + (static_cast<std::ptrdiff_t>(y0 + y) * sheet.size.x + x0) * 4);
  }
}

}  // namespace

// Lays out the grid, then draws each view and its caption into it. The error must come in empty,
// since the result is judged by it; after a false the sheet may still hold a picture worth saving.
bool DrawSheet(const SheetOptions& options, Picture& sheet, std::string& error) {
  std::vector<Item> items;
  if (!ReadItems(options, items, error)) return false;
  std::unique_ptr<FontLibrary> fonts;
  try {
    fonts = FontLibrary::LoadDefault();
  } catch (const FontMissing& e) {
    error = e.what();
    return false;
  }
  const int count = static_cast<int>(items.size());
  // Rows are rounded up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
  const int columns = std::min(options.columns, count), rows = (count + columns - 1) / columns;
  const IVec2 step{options.cell.x + kGap, options.cell.y + kCaptionBand + kGap};
  // Each step holds one gap and the extra one closes the far edge: 3 cells 200 wide make 3 * 206 +
  // 6 = 624 pixels.
  sheet.size = {columns * step.x + kGap, rows * step.y + kGap};
  // Filling with 255 makes the sheet opaque; the loop after it sets only the three colour bytes.
  sheet.rgba.assign(static_cast<size_t>(sheet.size.x) * static_cast<size_t>(sheet.size.y) * 4, 255);
  for (size_t i = 0; i < sheet.rgba.size(); i += 4)
    std::copy(kBackground, kBackground + 3, sheet.rgba.begin() + static_cast<std::ptrdiff_t>(i));
  for (int i = 0; i < count; ++i) {
    const Item& item = items[static_cast<size_t>(i)];
    // Cells fill from left to right, then down: with 3 columns, item 4 lands in column 1 of row 1,
    // counting from 0.
    const int x0 = kGap + i % columns * step.x, y0 = kGap + i / columns * step.y;
    Picture picture;
    std::string viewError;
    // A view that logged errors on the way still drew its picture: the sheet shows it, and fails.
    if (!DrawView(item.view, picture, viewError)) error += (error.empty() ? "" : "\n") + viewError;
    // A view that left no picture of the cell's size keeps the plain background, with its name
    // still written under it.
    if (picture.size == options.cell) Paste(picture, x0, y0, sheet);
    DrawCaption(*fonts, item.caption, x0 + options.cell.x / 2, y0 + options.cell.y + kCaptionBand / 2,
                options.cell.x - kGap, sheet);
  }
  return error.empty();
}

// Returns 2 for a wrong file name, before any drawing, 1 for a failure later on and 0 when all
// went well. A sheet whose views had errors is still saved, but gives 1.
int RunSheet(const SheetOptions& options) {
  if (!options.out.ends_with(".png")) {
    std::cerr << options.out << ": the picture's file name ends in .png\n";
    return 2;
  }
  Picture sheet;
  std::string error;
  const bool drawn = DrawSheet(options, sheet, error);
  if (!error.empty()) std::cerr << error << '\n';
  // No width means that DrawSheet gave up before laying out the grid, over the list or the fonts,
  // so there is nothing to save.
  if (sheet.size.x == 0) return 1;
  const std::filesystem::path parent = std::filesystem::path(options.out).parent_path();
  if (!parent.empty() && !MakeDirectories(parent.string())) {
    std::cerr << "cannot make the folder " << parent.string() << '\n';
    return 1;
  }
  if (!platform::SavePng(options.out, sheet.rgba, sheet.size, &error)) {
    std::cerr << error << '\n';
    return 1;
  }
  std::cout << options.out << ": " << sheet.size.x << "x" << sheet.size.y << '\n';
  return drawn ? 0 : 1;
}

}  // namespace dusk::dev
