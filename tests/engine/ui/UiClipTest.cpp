// Clips on UI nodes: tints, group opacity, fills, active and enabled flags, and events that hide what plays them.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/animation/Register.h"
#include "engine/base/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace dusk;

namespace {

// Parses a clip from text and puts it in the asset cache as "Test/" plus its name, the path that
// SetUp loads it by. The checks are EXPECT because gtest's ASSERT macros need a function returning
// void, so after a failed parse the clip is still cached and returned.
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, std::string_view text) {
  Json json;
  std::string error;
  EXPECT_TRUE(Json::Parse(text, json, &error)) << error;
  auto clip = std::make_shared<AnimationClip>();
  EXPECT_TRUE(AnimationClip::Parse(json, name, *clip, &error)) << error;
  AssetCache::Put(typeid(AnimationClip), "Test/" + name, clip);
  return clip;
}

/// Hides its object when the clip says so, as a panel's close handler does.
class Closer final : public Component {
 public:
  std::vector<std::string> heard;
  static void Describe(Schema<Closer>& s) { s.Message("AnimEventChangeValueStart", &Closer::Heard); }
  void Heard(const std::string& arg) {
    // Recorded before the hide, so a test can count the calls even though this one switches off
    // the object whose clip is playing.
    heard.push_back(arg);
    Owner().SetActive(false);
  }
};

class UiClipTest : public dusk::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterAnimation();
    // The text before the colon names a child of the panel, and nothing before it means the panel
    // itself. The flag curves hold 0 until 0.49 and reach 1 at 0.5, so samples at 0.25 and 0.75
    // fall clearly on either side of the switch.
    MakeClip("Show", R"({"length": 1, "curves": {
        ":alpha": [{"t": 0, "v": 0}, {"t": 1, "v": 1}],
        "Icon:color": [{"t": 0, "v": [1, 0, 0, 1]}, {"t": 1, "v": [0, 0, 1, 0.5]}],
        "Icon:fill": [{"t": 0, "v": 0}, {"t": 1, "v": 1}],
        "Icon:Image.enabled": [{"t": 0, "v": 0}, {"t": 0.49, "v": 0}, {"t": 0.5, "v": 1}],
        "Label:color.a": [{"t": 0, "v": 0}, {"t": 1, "v": 1}],
        "Badge:active": [{"t": 0, "v": 0}, {"t": 0.49, "v": 0}, {"t": 0.5, "v": 1}]}})");
    // Both curves are constant so that they leave a trace if applied after the event at 0.1: alpha
    // would read 0.25 and the panel would be active again.
    MakeClip("Close", R"({"length": 0.5, "curves": {":alpha": [{"t": 0, "v": 0.25}, {"t": 0.5, "v": 0.25}],
        ":active": [{"t": 0, "v": 1}, {"t": 0.5, "v": 1}]},
        "events": [{"t": 0.1, "function": "AnimEventChangeValueStart", "arg": "closing"}]})");
    Canvas& canvas = MakeCanvas();
    RectTransform& panelRect = Node("Panel", canvas, {0, 0}, {400, 400});
    panel = &panelRect.Owner();
    // Hidden before its components are added, so nothing plays until a test shows the panel with
    // its clips in place.
    panel->SetActive(false);
    group = panel->AddComponent<CanvasGroup>();
    icon = &Box("Icon", panelRect, {0, 0}, {100, 100});
    icon->Type = ImageType::Filled;
    label = Node("Label", panelRect, {0, 100}, {300, 50}).Owner().AddComponent<Text>();
    badge = &Node("Badge", panelRect, {0, -100}, {50, 50}).Owner();
    closer = panel->AddComponent<Closer>();
    animation = panel->AddComponent<ClipAnimation>();
    // Show comes first and is the clip that plays when the panel is shown; Close has to be asked
    // for by name.
    animation->Clips = {AnimationClip::Load("Test/Show"), AnimationClip::Load("Test/Close")};
    animation->UnscaledTime = false;
  }

  SceneObject* panel = nullptr;
  SceneObject* badge = nullptr;
  CanvasGroup* group = nullptr;
  Image* icon = nullptr;
  Text* label = nullptr;
  Closer* closer = nullptr;
  ClipAnimation* animation = nullptr;
};

TEST_F(UiClipTest, DefaultClipKeysTintsOpacityFillAndFlags) {
  panel->SetActive(true);  // Plays the default clip.
  World& w = World::Get();
  // A quarter of the way in, red has gone from 1 to 0.75 and the icon's alpha from 1 towards 0.5,
  // which gives 0.875.
  w.Step(0.25f);
  EXPECT_NEAR(group->Alpha, 0.25f, 1e-4f);
  EXPECT_NEAR(icon->GetColor().r, 0.75f, 1e-4f);
  EXPECT_NEAR(icon->GetColor().a, 0.875f, 1e-4f);
  EXPECT_NEAR(icon->FillAmount(), 0.25f, 1e-4f);
  EXPECT_NEAR(label->GetColor().a, 0.25f, 1e-4f);
  EXPECT_NEAR(label->GetColor().r, 1.0f, 1e-4f) << "one channel keyed, the others kept";
  EXPECT_FALSE(icon->Enabled());
  EXPECT_TRUE(icon->Owner().ActiveSelf()) << "the component's flag, not the object's";
  EXPECT_FALSE(badge->ActiveSelf());
  w.Step(0.25f);
  w.Step(0.25f);  // A scaled frame is a third of a second at most.
  EXPECT_TRUE(icon->Enabled());
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_NEAR(group->Alpha, 0.75f, 1e-4f);

  animation->Player().Stop();
  w.Step(0.2f);
  EXPECT_NEAR(group->Alpha, 0.75f, 1e-4f) << "a stop keeps the values last applied";
  // The player had stopped at 0.75, so resuming would give 0.85 after the next step; 0.1 shows a
  // restart.
  EXPECT_TRUE(animation->Player().Play("Show"));
  w.Step(0.1f);
  EXPECT_NEAR(group->Alpha, 0.1f, 1e-4f) << "played again by name from its start";
}

TEST_F(UiClipTest, EventThatHidesTheObjectEndsItsFrameHarmlessly) {
  // With automatic play off, showing the panel starts nothing, and the alpha of 1 set below stands
  // until Close plays.
  animation->PlayAutomatically = false;
  panel->SetActive(true);
  World& w = World::Get();
  group->Alpha = 1;
  ASSERT_TRUE(animation->Player().Play("Close"));
  // Goes past the event at 0.1 but not the clip's end at 0.5, so the hide comes in the middle of
  // playback.
  w.Step(0.15f);
  EXPECT_EQ(closer->heard, std::vector<std::string>{"closing"});
  EXPECT_FALSE(panel->ActiveSelf()) << "the clip's own active key must not show it again";
  EXPECT_FLOAT_EQ(group->Alpha, 1.0f) << "nothing applied after the hide";
  w.Step(0.5f);
  EXPECT_EQ(closer->heard.size(), 1u);

  // Two steps of 0.25 then bring Show to 0.5, an alpha that Close, fixed at 0.25, could not give.
  animation->PlayAutomatically = true;
  panel->SetActive(true);
  w.Step(0.25f);
  w.Step(0.25f);
  EXPECT_NEAR(group->Alpha, 0.5f, 1e-4f) << "shown again, the default clip plays";
}

TEST_F(UiClipTest, GraphicsTakeOnlyTheirOwnProperties) {
  struct Case {
    const char* property;
    std::vector<float> values;
    bool taken;
    Color after;
  };
  const Case cases[] = {
      {"color", {0.1f, 0.2f, 0.3f, 0.4f}, true, {0.1f, 0.2f, 0.3f, 0.4f}},
      {"color", {0.1f, 0.2f, 0.3f}, true, {0.1f, 0.2f, 0.3f, 0.6f}},  // Alpha kept.
      {"color", {2, -1, 0.5f, 1}, true, {1, 0, 0.5f, 1}},             // Channels clamp.
      {"color.b", {0.9f}, true, {0.5f, 0.5f, 0.9f, 0.6f}},
      {"color.x", {0.9f}, false, {0.5f, 0.5f, 0.5f, 0.6f}},
      {"color", {0.9f}, false, {0.5f, 0.5f, 0.5f, 0.6f}},
      {"alpha", {0.9f}, false, {0.5f, 0.5f, 0.5f, 0.6f}},
  };
  for (const Case& c : cases) {
    // Each case starts from the same colour, so a refused property must leave exactly this one
    // behind.
    label->SetColor({0.5f, 0.5f, 0.5f, 0.6f});
    // The number of values counts as well as the name: "color" takes four or three floats but
    // refuses one.
    EXPECT_EQ(label->SetAnimatedProperty(c.property, c.values.data(), static_cast<int>(c.values.size())), c.taken)
        << c.property;
    EXPECT_EQ(label->GetColor(), c.after) << c.property << " " << c.values.size();
  }
  float half = 0.5f;
  EXPECT_FALSE(label->SetAnimatedProperty("fill", &half, 1)) << "texts have no fill";
  EXPECT_TRUE(icon->SetAnimatedProperty("fill", &half, 1));
  EXPECT_FLOAT_EQ(icon->FillAmount(), 0.5f);
  // An alpha out of range is still taken, then clamped from 3 to 1.
  float over = 3;
  EXPECT_TRUE(group->SetAnimatedProperty("alpha", &over, 1));
  EXPECT_FLOAT_EQ(group->Alpha, 1.0f);
  EXPECT_FALSE(group->SetAnimatedProperty("color.a", &half, 1));
}

}  // namespace
