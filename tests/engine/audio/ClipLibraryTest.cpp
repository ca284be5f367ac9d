#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/SourceTree.h"

using namespace dusk;

namespace {

class ClipLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAssetRoot(dusk::source_tree::AssetsDir());
    ForgetClips();  // what each test asks for is rendered for it, as for a new engine
    log::SetObserver([this](LogLevel level, std::string_view) { ++logged_[static_cast<int>(level)]; });
  }
  void TearDown() override { log::SetObserver({}); }
  int logged_[4] = {0, 0, 0, 0};
};

float Peak(const AudioClip& clip, size_t fromFrame, size_t toFrame) {
  int peak = 0;
  const size_t channels = static_cast<size_t>(clip.Channels());
  for (size_t i = fromFrame * channels; i < std::min(toFrame, clip.Frames()) * channels; ++i)
    peak = std::max(peak, std::abs(static_cast<int>(clip.Samples()[i])));
  return static_cast<float>(peak) / 32768.0f;
}

// The mean of every sample: a sound with an offset thumps where it starts and stops and wastes headroom.
float Offset(const AudioClip& clip) {
  double sum = 0.0;
  const size_t count = clip.Frames() * static_cast<size_t>(clip.Channels());
  for (size_t i = 0; i < count; ++i) sum += clip.Samples()[i];
  return static_cast<float>(sum / static_cast<double>(count) / 32768.0);
}

// The largest step, on any channel, from the clip's last frame back round to its first: a seamless loop has none
// larger than its waveform takes between neighbouring frames.
float WrapStep(const AudioClip& clip) {
  const size_t channels = static_cast<size_t>(clip.Channels());
  const size_t last = (clip.Frames() - 1) * channels;
  int step = 0;
  for (size_t c = 0; c < channels; ++c)
    step = std::max(step, std::abs(static_cast<int>(clip.Samples()[c]) - static_cast<int>(clip.Samples()[last + c])));
  return static_cast<float>(step) / 32768.0f;
}

}  // namespace

TEST_F(ClipLibrary, LoadsByPathOnceAndWarnsOnceWhenMissing) {
  const ClipPtr click = LoadClip("Audio/UI/Click");
  ASSERT_TRUE(click);
  EXPECT_EQ(LoadClip("Audio/UI/Click.wav"), click) << "the same clip, from the cache";
  EXPECT_GT(click->Length(), 0.02f);
  EXPECT_LT(click->Length(), 0.2f);

  EXPECT_EQ(LoadClip("Audio/UI/NoSuchSound"), nullptr);
  EXPECT_EQ(LoadClipAsync("Audio/UI/NoSuchSound.wav").get(), nullptr);
  EXPECT_EQ(logged_[static_cast<int>(LogLevel::Warning)], 1);
  EXPECT_EQ(logged_[static_cast<int>(LogLevel::Error)], 0);
}

// Where nothing can be heard a clip keeps its length alone; as soon as an output that plays it is open, it is rendered
// whole again.
TEST_F(ClipLibrary, KeepsOnlyTheLengthWhileEveryOutputIsSilent) {
  ClipPtr silent;
  {
    const AudioDevice none(AudioOutput::None, 1);
    silent = LoadClip("Audio/Pickups/Coin");
    ASSERT_TRUE(silent);
    EXPECT_TRUE(silent->Samples().empty());
    EXPECT_GT(silent->Length(), 0.05f);
    EXPECT_EQ(LoadClip("Audio/Pickups/Coin.wav"), silent) << "from the cache while still silent";
  }
  const auto heardWhole = [&](const ClipPtr& clip) {
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples().size(), clip->Frames() * static_cast<size_t>(clip->Channels()));
    EXPECT_GT(Peak(*clip, 0, clip->Frames()), 0.05f);
  };
  const ClipPtr whole = LoadClip("Audio/Pickups/Coin");  // no output at all: a tool or a test reading samples
  heardWhole(whole);
  EXPECT_EQ(whole->Frames(), silent->Frames());
  const AudioDevice none(AudioOutput::None, 1), heard(AudioOutput::Loopback, 1);
  ASSERT_FALSE(heard.IsSilent());
  heardWhole(LoadClip("Audio/Pickups/CrateLand"));
  const ClipPtr pending = LoadClipNoWait("Audio/Pickups/CrateLand");
  ASSERT_TRUE(pending);
  EXPECT_TRUE(pending->HasSamples());
}

// What a frame asks for never waits on a render: a clip not rendered yet comes back at once as one pending, which
// turns into the clip the render makes. A missing recipe is still told at once.
TEST_F(ClipLibrary, AFrameGetsAClipStillRenderingWithoutWaitingForIt) {
  const auto start = std::chrono::steady_clock::now();
  const ClipPtr music = LoadClipNoWait("Audio/Music/Battle");
  const double askedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(music);
  const ClipPtr rendered = LoadClip("Audio/Music/Battle");  // waits for the same render
  const double renderMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (music->IsPending()) {
    EXPECT_LT(askedMs, renderMs / 4) << "asking took a good share of the render";
    ASSERT_TRUE(music->Ready());
    EXPECT_EQ(music->Rendered(), rendered);
    EXPECT_EQ(music->Length(), rendered->Length());
  } else {
    EXPECT_EQ(music, rendered) << "only a clip rendered already comes back whole";
  }
  EXPECT_EQ(LoadClipNoWait("Audio/Music/Battle.wav"), music) << "one clip however its path is named";

  // The library keeps a missing recipe's answer: it is told once.
  EXPECT_EQ(LoadClipNoWait("Audio/UI/NoSuchSoundEither"), nullptr);
  EXPECT_EQ(logged_[static_cast<int>(LogLevel::Warning)], 1);
}

// On a virtual clock a frame waits for the render instead: a stand-in's readiness would time the world by the render
// thread's pace (a one-shot's source held until its clip is ready), and one seed would give different battles.
TEST_F(ClipLibrary, AFrameThatAwaitsRendersGetsTheClipWhole) {
  SetFramesAwaitRenders(true);
  const ClipPtr music = LoadClipNoWait("Audio/Music/Battle");
  SetFramesAwaitRenders(false);
  ASSERT_TRUE(music);
  EXPECT_FALSE(music->IsPending());
  EXPECT_EQ(music, LoadClip("Audio/Music/Battle"));
  EXPECT_GT(music->Length(), 1.0f);
}

// A path is a recipe under the asset root of the time: another root (a tool's, a test's) has clips of its own, and
// an engine's end lets the next one read its recipes afresh.
TEST_F(ClipLibrary, APathIsTheRecipeUnderTheAssetRootOfTheTime) {
  const ClipPtr shipped = LoadClip("Audio/UI/Click");
  ASSERT_TRUE(shipped);
  const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "clip-library-root";
  std::filesystem::create_directories(root / "Audio/UI");
  std::filesystem::copy_file(std::string(dusk::source_tree::AssetsDir()) + "/Audio/Pickups/Coin.json",
                             root / "Audio/UI/Click.json", std::filesystem::copy_options::overwrite_existing);
  SetAssetRoot(root.string());
  const ClipPtr other = LoadClip("Audio/UI/Click");
  ASSERT_TRUE(other);
  EXPECT_NE(other->Frames(), shipped->Frames()) << "the other root's recipe";
  EXPECT_EQ(LoadClip("Audio/UI/Confirm"), nullptr) << "a recipe the other root lacks";
  EXPECT_EQ(logged_[static_cast<int>(LogLevel::Warning)], 1);
  // A render on its own thread reads the recipe of the root it was asked under, set anew at once or not.
  std::filesystem::copy_file(std::string(dusk::source_tree::AssetsDir()) + "/Audio/Pickups/Coin.json",
                             root / "Audio/UI/Late.json");
  const std::shared_future<ClipPtr> late = LoadClipAsync("Audio/UI/Late");
  SetAssetRoot(dusk::source_tree::AssetsDir());
  EXPECT_TRUE(late.get()) << "the recipe under the root of the request";
  EXPECT_EQ(logged_[static_cast<int>(LogLevel::Warning)], 1);
  EXPECT_EQ(LoadClip("Audio/UI/Click"), shipped);
  EXPECT_TRUE(LoadClip("Audio/UI/Confirm"));

  ForgetClips();
  const ClipPtr again = LoadClip("Audio/UI/Click");
  ASSERT_TRUE(again);
  EXPECT_NE(again, shipped) << "rendered anew";
  EXPECT_EQ(again->Frames(), shipped->Frames());
  std::filesystem::remove_all(root);
}

TEST_F(ClipLibrary, AFaultyRecipeIsAnErrorNamingTheFile) {
  std::string error;
  EXPECT_EQ(ClipFromRecipe(R"({"layers": [{"wave": "sine", "gain": "loud"}]})", "Bad", error), nullptr);
  EXPECT_EQ(error, "layers[0].gain: expected a number, found string");
  EXPECT_EQ(ClipFromRecipe("{\"layers\": [", "Bad", error), nullptr);
  EXPECT_FALSE(error.empty());
}

// Every sound we ship renders, peaks below full scale, and starts and ends in silence (a loop instead joins up).
TEST_F(ClipLibrary, EveryShippedSoundIsClean) {
  const std::string root = std::string(dusk::source_tree::AssetsDir()) + "/Audio";
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    std::string path =
        std::filesystem::relative(entry.path(), dusk::source_tree::AssetsDir()).replace_extension().string();
    SCOPED_TRACE(path);
    const ClipPtr clip = LoadClip(path);
    ASSERT_TRUE(clip);
    ++count;
    const size_t ms = static_cast<size_t>(clip->SampleRate() / 1000);
    EXPECT_LT(Peak(*clip, 0, clip->Frames()), 0.99f);
    EXPECT_GT(Peak(*clip, 0, clip->Frames()), 0.3f);
    EXPECT_LT(std::fabs(Offset(*clip)), 0.003f);
    Json recipe;
    ASSERT_TRUE(Json::Parse(ReadFile(entry.path().string()).value_or(""), recipe));
    bool loop = false;
    if (const Json* flag = recipe.Find("loop")) flag->Get(loop);
    if (path.find("Music/") != std::string::npos) {
      EXPECT_GE(clip->Length(), 8.0f);
      EXPECT_LE(clip->Length(), 16.0f);
    } else if (loop) {
      EXPECT_LT(WrapStep(*clip), 0.1f);
    } else {
      EXPECT_LT(Peak(*clip, 0, ms), 0.3f);
      EXPECT_LT(Peak(*clip, clip->Frames() - ms, clip->Frames()), 0.01f);
    }
  }
  EXPECT_EQ(logged_[static_cast<int>(LogLevel::Error)], 0);
  EXPECT_GE(count, 12);
}
