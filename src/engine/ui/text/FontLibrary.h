#pragma once
// The game's typefaces, behind FreeType. Faces are tried in order for every character, so a text mixing Latin and
// Chinese takes each glyph from the first face that has it. Metrics are per em: multiply by the text size.
// Lookups are cached; like the rest of the UI, it is used from the main thread only.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace dusk {

/// No usable font file was found; the message names what is missing and where it was looked for, on one line.
class FontMissing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A glyph of one face of the library.
struct GlyphId {
  uint16_t face = 0;
  uint32_t index = 0;  ///< 0 is the face's "missing glyph" box.
  bool operator==(const GlyphId&) const = default;
};

/// Vertical metrics of a face, per em.
struct FaceMetrics {
  float ascender = 0.8f;    ///< Above the baseline.
  float descender = 0.2f;   ///< Below the baseline, positive.
  float lineHeight = 1.2f;  ///< Baseline to baseline.
};

/// A rasterised glyph: coverage, one byte a pixel, rows from the top.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0;  ///< Pixels from the pen to the first column.
  int top = 0;   ///< Pixels from the baseline up to the first row.
  std::vector<uint8_t> pixels;
};

/// A face to load: a file name searched for in the font folders, and the face inside a collection.
struct FontSource {
  std::string file;  ///< "LeagueSpartan-Bold.otf", or a path.
  int faceIndex = 0;
  std::string name;     ///< For messages: "League Spartan Bold".
  std::string package;  ///< For messages: the system package that provides it.
};

class FontLibrary {
 public:
  /// League Spartan Bold, then WenQuanYi Micro Hei for both Chinese scripts. A missing face is a warning while
  /// another one loads; none at all throws FontMissing.
  static std::unique_ptr<FontLibrary> LoadDefault();
  /// The standard font sources, in fallback order.
  static std::vector<FontSource> DefaultSources();
  /// Folders searched for font files, in order: the user's, then the system's.
  static std::vector<std::string> FontFolders();

  /// Loads the sources that are found, in order; throws FontMissing when none loads.
  explicit FontLibrary(const std::vector<FontSource>& sources, const std::vector<std::string>& folders = FontFolders());
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// The first face with a glyph for the character; the first face's missing-glyph box when none has one.
  GlyphId Find(char32_t code) const;
  /// Whether some face has a glyph for the character.
  bool Has(char32_t code) const;
  /// Horizontal advance, per em.
  float Advance(GlyphId glyph) const;
  const FaceMetrics& Metrics(int face) const;
  int FaceCount() const;
  /// The name of a loaded face, as its source gave it.
  const std::string& FaceName(int face) const;

  /// Rasterises a glyph at a size in pixels: the filled shape, or with `outline` > 0 the shape grown by that many
  /// pixels (the stroker's outside border), to be drawn under the filled one.
  GlyphBitmap Rasterize(GlyphId glyph, int pixelSize, float outline) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dusk
