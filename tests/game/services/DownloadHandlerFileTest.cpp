// Downloading into a file: the folder is made, blocks append, progress follows the announced length (or what came
// when more came), an earlier longer file leaves no tail, and an unfinished download may remove its file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "../core/ScratchFolder.h"
#include "game/services/DownloadHandlerFile.h"

namespace duskline::test {
namespace {

class DownloadHandlerFileTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove_all(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string Read() const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

  std::filesystem::path folder = ScratchFolder("duskline-download");
  std::string path = (folder / "config" / "remote.json").string();
};

TEST_F(DownloadHandlerFileTest, BlocksAppendAndProgressFollowsTheLength) {
  {
    std::filesystem::create_directories(folder / "config");
    std::ofstream old(path);
    old << "an older and much longer file";
  }
  DownloadHandlerFile download(path, 4);
  EXPECT_EQ(download.GetProgress(), 0);
  download.ReceiveContentLength(10);
  EXPECT_FALSE(download.ReceiveData({}));
  EXPECT_TRUE(download.ReceiveData(Bytes("{\"a\":")));
  EXPECT_FLOAT_EQ(download.GetProgress(), 0.5f);
  EXPECT_TRUE(download.ReceiveData(Bytes("12345}")));  // More than announced.
  EXPECT_FLOAT_EQ(download.GetProgress(), 1.0f);
  download.CompleteContent();
  EXPECT_FALSE(download.IsOpen());
  EXPECT_EQ(Read(), "{\"a\":12345}");
}

TEST_F(DownloadHandlerFileTest, AnUnfinishedDownloadRemovesItsFileOnlyWhenAsked) {
  for (bool remove : {false, true}) {
    {
      DownloadHandlerFile download(path, 64);
      download.removeFileOnAbort = remove;
      download.ReceiveData(Bytes("part"));
    }
    EXPECT_EQ(std::filesystem::exists(path), !remove) << remove;
  }
  {
    DownloadHandlerFile download(path, 64);
    download.removeFileOnAbort = true;
    download.ReceiveData(Bytes("whole"));
    download.CompleteContent();
  }
  EXPECT_EQ(Read(), "whole");
}

}  // namespace
}  // namespace duskline::test
