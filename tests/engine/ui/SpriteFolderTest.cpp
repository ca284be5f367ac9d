// Sprite sets loaded from a folder, in the order of their file names.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "engine/platform/TempFolder.h"
#include "engine/ui/Sprite.h"

using namespace dusk;

namespace {

// Each test runs against its own temporary folder as the asset root, so a path such as
// "Digits/Digit2" is looked up among the files the test has just written.
class SpriteFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root.empty());
    SetAssetRoot(root);
    Sprite::RegisterLoader();
  }
  // The cache is emptied before the root goes back, so sprites loaded from the temporary folder
  // are not handed to a later test that asks for the same path.
  void TearDown() override {
    AssetCache::Clear();
    SetAssetRoot(dusk::source_tree::AssetsDir());
  }

  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::path file = std::filesystem::path(root) / relative;
    ASSERT_TRUE(MakeDirectories(file.parent_path().string()));
    ASSERT_TRUE(WriteFileAtomic(file.string(), text));
  }
  static std::string Svg(int width) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"10\"/>";
  }

  test::TempFolder folder{"duskline-sprites"};
  // A reference into folder, which therefore has to be declared first: members are initialised in
  // the order of their declaration.
  const std::string& root = folder.path();
};

// Byte order puts capitals before small letters, so "B" precedes "a10", and compares digits one by
// one, so "a10" precedes "a2" because '1' is below '2'.
TEST_F(SpriteFolderTest, ListsOnlyMatchingFilesInByteOrder) {
  for (const char* name : {"b.svg", "B.svg", "a10.svg", "a2.svg", "notes.txt", ".svg", "deep/c.svg"})
    Write(std::string("Icons/") + name, Svg(5));
  // A directory with a matching name, which must not be listed as a file.
  std::filesystem::create_directories(std::filesystem::path(root) / "Icons" / "folder.svg");
  EXPECT_EQ(ListFiles(root + "/Icons", ".svg"), (std::vector<std::string>{"B", "a10", "a2", "b"}))
      << "no sub-folders, no bare extension, no other kinds";
  EXPECT_TRUE(ListFiles(root + "/Missing", ".svg").empty());
}

TEST_F(SpriteFolderTest, LoadsTheFolderInNameOrderSkippingUnreadable) {
  // Written out of name order, so that the order of creation cannot pass for sorting. The
  // differing widths tell the sprites apart: 11 can only be Digit1.
  Write("Digits/Digit2.svg", Svg(2));
  Write("Digits/Digit0.svg", Svg(10));
  Write("Digits/Digit1.svg", Svg(11));
  Write("Digits/Broken.svg", "not a drawing");
  std::vector<Asset<Sprite>> sprites = Sprite::LoadFolder("Digits");
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(sprites[0]->Name(), "Digit0");
  EXPECT_EQ(sprites[0]->Path(), "Digits/Digit0");
  EXPECT_FLOAT_EQ(sprites[1]->Size().x, 11);
  EXPECT_EQ(sprites[2]->Name(), "Digit2");
  EXPECT_EQ(sprites[2].Get(), Asset<Sprite>::Load("Digits/Digit2").Get()) << "through the one cache";
  EXPECT_TRUE(Sprite::LoadFolder("Nowhere").empty());
}

}  // namespace
