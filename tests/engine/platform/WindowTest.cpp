/*
 * Opens windows with and without a display, resizes one, and writes pixels to a PNG file. The
 * calls meant to fail are judged twice: by the null or false they return, and by the text they
 * leave in the error string.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Window.h"

namespace dusk::platform {
namespace {

TEST(WindowTest, OffscreenWindowHasAContextAndResizes) {
  std::string error;
  auto window = Window::Create({"test", {64, 48}, true, false}, &error);
  ASSERT_NE(window, nullptr) << error;
  EXPECT_TRUE(window->IsOffscreen());
  EXPECT_EQ(window->DrawableSize(), IVec2(64, 48));
  window->Resize({30, 40});
  EXPECT_EQ(window->DrawableSize(), IVec2(30, 40));
  EXPECT_EQ(window->LogicalSize(), IVec2(30, 40));
}

TEST(WindowTest, NoDisplayGivesAReason) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::string error;
  // Not offscreen, so it needs a display, and both variables that could name one are gone.
  EXPECT_EQ(Window::Create({"test", {64, 48}, false, false}, &error), nullptr);
  EXPECT_EQ(error, "no display");
}

TEST(WindowTest, SavePngWritesAndRefusesMismatchedPixels) {
  const std::string path = ::testing::TempDir() + "window-test.png";
  // Two by three pixels of 4 bytes make 24 bytes; as {3, 3} they would have to be 36.
  const std::vector<uint8_t> pixels(2 * 3 * 4, 200);
  ASSERT_TRUE(SavePng(path, pixels, {2, 3}));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::string error;
  EXPECT_FALSE(SavePng(path, pixels, {3, 3}, &error));
  EXPECT_EQ(error, "the pixels do not match the size");
  EXPECT_FALSE(SavePng("/nonexistent/folder/x.png", pixels, {2, 3}, &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace dusk::platform
