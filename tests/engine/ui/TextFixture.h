#pragma once
// The game's fonts and an atlas, loaded once for a test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Unicode.h"

namespace dusk::testing {

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts_ = FontLibrary::LoadDefault();
    ASSERT_EQ(fonts_->FaceCount(), 2) << "both the Latin and the Chinese face are needed";
    atlas_ = std::make_unique<GlyphAtlas>(*fonts_);
  }

  /// The characters of each laid-out line, tags removed.
  std::vector<std::u32string> LineTexts(const std::string& text, const TextMesh& mesh) const {
    std::u32string plain = PlainText(text);
    std::vector<std::u32string> lines;
    for (const TextLine& line : mesh.lines) lines.push_back(plain.substr(line.begin, line.end - line.begin));
    return lines;
  }

  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<GlyphAtlas> atlas_;
};

}  // namespace dusk::testing
