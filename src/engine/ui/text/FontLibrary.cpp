/*
 * Finds font files, loads them through FreeType and answers questions about glyphs from the loaded
 * faces. The constructor resolves each source to a file and fills parallel arrays of faces,
 * metrics and names, whose shared index is the face number in a GlyphId. Find maps a character to
 * a GlyphId, which Advance and Rasterize then take to reach the face. Find and Advance remember
 * their answers, while Rasterize does its work anew on each call and leaves caching to the caller.
 */
#include "engine/ui/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>

#include "engine/base/Log.h"

namespace dusk {
namespace fs = std::filesystem;

namespace {

/// The file of a source: a path that exists as given, or the first match of its name under the folders.
std::string FindFontFile(const std::string& file, const std::vector<std::string>& folders) {
  // The error_code overloads report failures here instead of throwing, so an unreadable folder
  // does not stop the search.
  std::error_code error;
  // A name with a slash is taken as a path and is not looked up in the folders.
  if (file.find('/') != std::string::npos) return fs::is_regular_file(file, error) ? file : std::string();
  for (const std::string& folder : folders) {
    if (!fs::is_directory(folder, error)) continue;
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
      // Gives up on this folder only; the next one is still searched.
      if (error) break;
      if (it->path().filename() == file && it->is_regular_file(error)) return it->path().string();
    }
  }
  return {};
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
  return out;
}

}  // namespace

// Owns the FreeType objects. faces, metrics and names grow together, one entry for each loaded
// face, and must stay the same length.
struct FontLibrary::Impl {
  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  std::vector<FT_Face> faces;
  std::vector<FaceMetrics> metrics;
  std::vector<std::string> names;
  // Both caches are mutable so that the const lookups can fill them. Misses are stored too, so an
  // unsupported character is searched for once.
  mutable std::unordered_map<char32_t, GlyphId> found;
  mutable std::unordered_map<uint64_t, float> advances;

  // Faces and stroker were created from the library, so they are released before it.
  ~Impl() {
    for (FT_Face face : faces) FT_Done_Face(face);
    if (stroker) FT_Stroker_Done(stroker);
    if (library) FT_Done_FreeType(library);
  }
};

// Order is priority: Find takes a character from the earliest face that has it.
std::vector<FontSource> FontLibrary::DefaultSources() {
  return {
      {"LeagueSpartan-Bold.otf", 0, "League Spartan Bold", "fonts-league-spartan"},
      {"wqy-microhei.ttc", 0, "WenQuanYi Micro Hei", "fonts-wqy-microhei"},
  };
}

std::vector<std::string> FontLibrary::FontFolders() {
  std::vector<std::string> folders;
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (dataHome && *dataHome) {
    folders.push_back(std::string(dataHome) + "/fonts");
  } else if (home && *home) {
    folders.push_back(std::string(home) + "/.local/share/fonts");
  }
  if (home && *home) folders.push_back(std::string(home) + "/.fonts");
  folders.push_back("/usr/local/share/fonts");
  folders.push_back("/usr/share/fonts");
  return folders;
}

std::unique_ptr<FontLibrary> FontLibrary::LoadDefault() { return std::make_unique<FontLibrary>(DefaultSources()); }

FontLibrary::FontLibrary(const std::vector<FontSource>& sources, const std::vector<std::string>& folders)
    : impl_(std::make_unique<Impl>()) {
  // If this throws, impl_ is already built, and its destructor frees whatever had been created.
  if (FT_Init_FreeType(&impl_->library) != 0 || FT_Stroker_New(impl_->library, &impl_->stroker) != 0) {
    throw FontMissing("missing font: FreeType could not start");
  }
  std::vector<std::string> missing;
  for (const FontSource& source : sources) {
    std::string path = FindFontFile(source.file, folders);
    FT_Face face = nullptr;
    // A file that is absent and one that FreeType cannot open are handled alike. Skipped sources
    // leave no gap: if the first fails, the second becomes face 0.
    if (path.empty() || FT_New_Face(impl_->library, path.c_str(), source.faceIndex, &face) != 0) {
      missing.push_back(source.name + " (" + source.file + (source.package.empty() ? "" : ", package ") +
                        source.package + ")");
      continue;
    }
    // Fonts without scalable outlines can report 0 units per em; the fallback avoids dividing by
    // zero.
    float em = static_cast<float>(face->units_per_EM > 0 ? face->units_per_EM : 1000);
    FaceMetrics m;
    m.ascender = static_cast<float>(face->ascender) / em;
    // FreeType gives the descender as negative below the baseline: -200 at 1000 units per em
    // becomes 0.2.
    m.descender = -static_cast<float>(face->descender) / em;
    // Lines never sit closer than the face's own extent: ascender 0.9 and descender 0.3 raise a
    // height of 1.0 to 1.2.
    m.lineHeight = std::max(static_cast<float>(face->height) / em, m.ascender + m.descender);
    impl_->faces.push_back(face);
    impl_->metrics.push_back(m);
    impl_->names.push_back(source.name);
  }
  // An empty source list ends here as well. The warnings below are reached only when at least one
  // face loaded.
  if (impl_->faces.empty()) {
    throw FontMissing("missing font: none of " + Join(missing) + " was found under " + Join(folders));
  }
  for (const std::string& name : missing) log::Warning("Font {} not found; its characters will show as boxes", name);
}

FontLibrary::~FontLibrary() = default;

GlyphId FontLibrary::Find(char32_t code) const {
  auto it = impl_->found.find(code);
  if (it != impl_->found.end()) return it->second;
  // The default, face 0 with index 0, stands if no face has the character.
  GlyphId glyph;
  for (size_t face = 0; face < impl_->faces.size(); ++face) {
    FT_UInt index = FT_Get_Char_Index(impl_->faces[face], code);
    if (index != 0) {
      glyph = {static_cast<uint16_t>(face), index};
      break;
    }
  }
  impl_->found.emplace(code, glyph);
  return glyph;
}

bool FontLibrary::Has(char32_t code) const { return Find(code).index != 0; }

float FontLibrary::Advance(GlyphId glyph) const {
  // Face in the upper half, glyph index in the lower, so equal indices in different faces do not
  // collide.
  uint64_t key = (static_cast<uint64_t>(glyph.face) << 32) | glyph.index;
  auto it = impl_->advances.find(key);
  if (it != impl_->advances.end()) return it->second;
  FT_Face face = impl_->faces[glyph.face];
  float advance = 0;
  // Unscaled loading gives font units, independent of the pixel size Rasterize last set on the
  // face: 600 units of 1000 give 0.6. A failed load is cached as 0.
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
    advance = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
  }
  impl_->advances.emplace(key, advance);
  return advance;
}

// The index is not checked; it must lie between 0 and FaceCount() - 1.
const FaceMetrics& FontLibrary::Metrics(int face) const { return impl_->metrics[face]; }
int FontLibrary::FaceCount() const { return static_cast<int>(impl_->faces.size()); }
const std::string& FontLibrary::FaceName(int face) const { return impl_->names[face]; }

// Returns an empty bitmap when a step fails. It changes the pixel size and glyph slot of the
// shared face, although the method is const.
GlyphBitmap FontLibrary::Rasterize(GlyphId glyph, int pixelSize, float outline) const {
  GlyphBitmap out;
  FT_Face face = impl_->faces[glyph.face];
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(pixelSize, 1))) != 0) return out;
  // Embedded bitmaps are refused so that scalable faces yield an outline, which the stroker needs.
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return out;
  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face->glyph, &shape) != 0) return out;
  if (outline > 0 && shape->format == FT_GLYPH_FORMAT_OUTLINE) {
    // The radius is in 1/64 pixel: an outline of 1.5 becomes 96.
    FT_Stroker_Set(impl_->stroker, static_cast<FT_Fixed>(std::lround(outline * 64.0f)), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // false picks the outside border; true frees the old glyph and puts the stroked one in shape.
    FT_Glyph_StrokeBorder(&shape, impl_->stroker, false, true);
  }
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = bitmapGlyph->left;
    out.top = bitmapGlyph->top;
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
      // Source rows lie pitch bytes apart, which can exceed the width. With width 5 and pitch 8,
      // rows at 0, 8 and 16 land at 0, 5 and 10.
      const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
      std::copy(row, row + out.width, out.pixels.begin() + static_cast<ptrdiff_t>(y) * out.width);
    }
  }
  // shape may by now be the rendered bitmap, whose buffer goes with it, so the pixels are copied
  // out first.
  FT_Done_Glyph(shape);
  return out;
}

}  // namespace dusk
