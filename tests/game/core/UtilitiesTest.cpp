/*
 * Checks the game's small shared helpers, from number formatting and layer masks to self-removing
 * components and overlays that pass touches on. The plain TEST cases call static functions and
 * need no scene, while the TEST_F cases build objects in the fixture's world `w`, advance it with
 * Frames, and then look at what is left alive. Log output counts as a result too, read through
 * Logged. The last case also uses the process-wide UiSystem, so it sets the screen size before
 * building its canvases and resets the system when done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <thread>

#include "CoreFixture.h"
#include "engine/math/Random.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/AgentManager.h"
#include "game/core/DelayedDestroy.h"
#include "game/core/DestroySelf.h"
#include "game/core/Extensions.h"
#include "game/core/FPSDisplay.h"
#include "game/core/Layers.h"
#include "game/core/MathUtils.h"
#include "game/core/PassEvent.h"
#include "game/core/Register.h"
#include "game/core/SceneObjectUtils.h"
#include "game/core/Singleton.h"

namespace duskline {
namespace {

TEST(MathUtils, RandomIndicesAreDistinctAndNeverMoreThanTheRange) {
  // The calls that take this generator advance it, so adding or removing one above the sampling
  // loop changes the numbers that loop draws.
  dusk::Random random(7);
  std::vector<int> all = MathUtils::GetRandomIndexs(5, 5, random);
  // Asking for as many indices as the range holds must give a permutation, so sorting removes the
  // random order and leaves exactly 0 to 4.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4}));

  std::vector<int> capped = MathUtils::GetRandomIndexs(3, 10, random);  // more than the range holds
  EXPECT_EQ(std::set<int>(capped.begin(), capped.end()).size(), 3u);
  EXPECT_EQ(capped.size(), 3u);
  EXPECT_TRUE(MathUtils::GetRandomIndexs(0, 3, random).empty());
  EXPECT_TRUE(MathUtils::GetRandomIndexs(-4, 3, random).empty());
  EXPECT_TRUE(MathUtils::GetRandomIndexs(4, 0).empty());

  int firsts[4] = {};
  // With 4000 draws over 4 values each is expected 1000 times with a standard deviation of about
  // 27, so the tolerance of 150 is over five deviations wide. Only the first index of each pair is
  // counted, which would expose a bias in the opening pick.
  for (int i = 0; i < 4000; ++i) ++firsts[MathUtils::GetRandomIndexs(4, 2, random)[0]];
  for (int n : firsts) EXPECT_NEAR(n, 1000, 150) << "uniform over the range";
}

TEST(MathUtils, DigitsUnitsAndShortNumbers) {
  struct Digits {
    double number;
    int digit;
  };
  // The result is the power of ten, not the count of digits: 999 gives 2 and 1000 gives 3. The
  // sign is ignored and anything below 10 gives 0. 1.5e20 is beyond a 64-bit integer, so the
  // calculation has to stay in floating point.
  for (Digits d : {Digits{0, 0}, {0.5, 0}, {9, 0}, {10, 1}, {999, 2}, {1000, 3}, {-1000, 3}, {1.5e20, 20}})
    EXPECT_EQ(MathUtils::GetNumberDigit(d.number), d.digit) << d.number;

  EXPECT_EQ(MathUtils::UnitString[0], "");
  EXPECT_EQ(MathUtils::UnitString[4], "T");
  // From index 5 the units run in three blocks of 26: 5 to 30, 31 to 56 and 57 to 82. The checks
  // pin both ends of each block, so a missing or extra entry shifts one of them.
  EXPECT_EQ(MathUtils::UnitString[5], "aa");
  EXPECT_EQ(MathUtils::UnitString[30], "zz");
  EXPECT_EQ(MathUtils::UnitString[31], "Aa");
  EXPECT_EQ(MathUtils::UnitString[56], "Zz");
  EXPECT_EQ(MathUtils::UnitString[57], "AA");
  EXPECT_EQ(MathUtils::UnitString[82], "ZZ");

  struct Short {
    double number;
    const char* text;
  };
  // The unit index is the power of ten divided by three: 3.2e15 has power 15, hence index 5, "aa".
  // One decimal is kept and a zero decimal dropped, so 1049 becomes 1.049, then "1K". 12.25 is an
  // exact half in binary and must round up, where printf's usual half-to-even rounding would give
  // 12.2.
  for (Short s : {Short{1500, "1.5K"},
                  {2000000, "2M"},
                  {999, "999"},
                  {12.25, "12.3"},
                  {1049, "1K"},
                  {1050, "1.1K"},
                  {3.2e15, "3.2aa"},
                  {0, "0"}})
    EXPECT_EQ(MathUtils::GetSpecialUnitNumber(s.number), s.text) << s.number;
}

TEST(MathUtils, CalendarSecondsCountFromYearOne) {
  // 2026-01-01 lies 63902908800 s after 0001-01-01; the local zone moves it by at most 14 hours.
  double now = MathUtils::GetCurrentTimeSecond();
  // A count from 1970 would be near two billion and fall far below this bound, while a count in
  // milliseconds would overshoot the upper one.
  EXPECT_GT(now, 63902908800.0 - 14 * 3600);
  EXPECT_LT(now, 63902908800.0 + 100.0 * 365 * 86400);
}

// The accepted difference, first minus second, runs from -ε inclusive to +ε exclusive, so swapping
// the arguments can change the answer. The step from 1 to the next float, about 1.2e-7, already
// lies outside, hence values of that size must be equal.
TEST(Extensions, ApproximatelyIsInEffectExact) {
  EXPECT_TRUE(Extensions::Approximately(1.0f, 1.0f));
  EXPECT_FALSE(Extensions::Approximately(1.0f, std::nextafter(1.0f, 2.0f)));
  EXPECT_TRUE(Extensions::Approximately(0.0f, -0.0f));
  EXPECT_FALSE(Extensions::Approximately(dusk::kEpsilon, 0.0f)) << "a difference of +ε is not below ε";
  EXPECT_TRUE(Extensions::Approximately(0.0f, dusk::kEpsilon)) << "one of -ε is within";
  EXPECT_TRUE(Extensions::Approximately(dusk::Vec3(1, 2, 3), dusk::Vec3(1, 2, 3)));
  EXPECT_FALSE(Extensions::Approximately(dusk::Vec3(1, 2, 3), dusk::Vec3(1, 2, std::nextafter(3.0f, 4.0f))));
  EXPECT_FALSE(Extensions::Approximately(dusk::kIdentity, dusk::Euler(dusk::Vec3(0, 1, 0))));
}

TEST(Layers, NamedLayersAreDistinctAndMasksCombineThem) {
  std::set<int> numbers;
  for (const auto& [name, layer] : Layers::kLayerSettings) {
    // A layer number serves as a bit position in a 32-bit mask, so it has to stay within 0 to 31.
    EXPECT_GE(layer, 0);
    EXPECT_LT(layer, 32);
    numbers.insert(layer);
  }
  EXPECT_EQ(numbers.size(), Layers::kLayerSettings.size());
  // Two names share one number, so the settings table can list only one of them without failing
  // the distinctness check above.
  EXPECT_EQ(Layers::BulletsLayer, Layers::BulletLayer);
  // An unknown name yields -1, which is no valid shift count, so callers must test for it before
  // building a mask.
  EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
  EXPECT_EQ(Layers::InputFireLayerMasks & Layers::SceneLayerMasks, 0) << "the scene cannot be fired at";
  EXPECT_NE(Layers::FireObjectsLayerMasks & Layers::ShieldLayerMask, 0);
  EXPECT_EQ(Layers::FireObjectsNoShieldLayerMasks & Layers::ShieldLayerMask, 0);
}

// Supplies the members the registry template uses and counts the calls, so a test can tell who was
// paused or resumed and how often.
class Agent : public dusk::Component {
 public:
  int UniqueId = 0;
  int paused = 0, resumed = 0;
  void PauseAI() { ++paused; }
  void ResumeAI() { ++resumed; }
};

class UtilitiesTest : public test::CoreFixture {
 protected:
  Agent& MakeAgent(int id, const std::string& tag = "Enemy") {
    dusk::SceneObject& o = w.Create("agent" + std::to_string(id));
    o.SetTag(tag);
    Agent* a = o.AddComponent<Agent>();
    // The id is set only after the component is attached, so an agent must be registered after
    // this point, not while it is being created.
    a->UniqueId = id;
    return *a;
  }
};

TEST_F(UtilitiesTest, AgentRegistryRefusesBadIdsAndPausesOnlyActiveAgents) {
  AgentManager<Agent> agents;
  Agent& bad = MakeAgent(0);
  agents.Add(bad);
  EXPECT_TRUE(agents.Entities.empty());
  EXPECT_TRUE(Logged("Actor Add Failed agent0 -- 0"));

  Agent& a = MakeAgent(1);
  Agent& b = MakeAgent(2, "Boss");
  Agent& hidden = MakeAgent(3);
  Agent& gone = MakeAgent(4);
  for (Agent* x : {&a, &b, &hidden, &gone}) agents.Add(*x);
  agents.Add(a);
  EXPECT_TRUE(Logged("Actor Add exists agent1 -- 1"));
  // Both agents are registered first and only then hidden or destroyed, so the registry has to
  // judge their state at each call rather than at Add.
  hidden.Owner().SetActive(false);
  w.Destroy(gone.Owner());

  EXPECT_TRUE(agents.IsVaild(&a));
  EXPECT_FALSE(agents.IsVaild(&hidden));
  EXPECT_EQ(agents.FindAgentById(4), nullptr);
  agents.PasueAll();
  // The sum of 2 is one pause each for `a` and `b`, with none for the hidden agent. `gone` is left
  // out because its object has been destroyed.
  EXPECT_EQ(a.paused + b.paused + hidden.paused, 2);
  agents.ResumeAll({"Boss"});
  EXPECT_EQ(b.resumed, 1);
  EXPECT_EQ(a.resumed, 0);
  agents.Del(1);
  EXPECT_EQ(a.paused, 2) << "a valid agent is paused as it leaves";
  EXPECT_EQ(agents.FindAgentById(1), nullptr);
  agents.Clear();
  EXPECT_TRUE(agents.Entities.empty());
}

TEST(Singleton, OneInstanceForEveryThread) {
  struct Settings {
    int value = 3;
  };
  // Settings is local to this test, so no earlier code can have created its instance and the eight
  // threads really compete for the first call. Each writes its own slot, and the slots are read
  // only after every join.
  Settings* seen[8] = {};
  std::vector<std::thread> threads;
  for (Settings*& s : seen) threads.emplace_back([&s] { s = &Singleton<Settings>::getInstance(); });
  for (std::thread& t : threads) t.join();
  for (Settings* s : seen) EXPECT_EQ(s, seen[0]);
  EXPECT_EQ(seen[0]->value, 3);
}

TEST_F(UtilitiesTest, SelfRemovalComponentsAndComponentHelpers) {
  RegisterCore();
  dusk::SceneObject& blinker = w.Create("blinker");
  blinker.AddComponent<DelayedDisable>()->Delay = 0.1f;
  Frames(3);
  blinker.SetActive(false);
  blinker.SetActive(true);  // counts from 0 again
  // Without the restart, seven frames would have been counted by now. Six turn out to be enough
  // below, so still being active here proves that the count began again.
  Frames(4);
  EXPECT_TRUE(blinker.ActiveSelf());
  Frames(2);
  EXPECT_FALSE(blinker.ActiveSelf());

  dusk::Ref<dusk::SceneObject> spark(&w.Create("spark"));
  spark->AddComponent<DestroySelf>()->lifeLine = 0.1f;
  dusk::Ref<dusk::SceneObject> smoke(&w.Create("smoke"));
  smoke->AddComponent<DelayedDestroy>()->Delay = -1;  // at once, on its first frame
  Frames(1);
  EXPECT_FALSE(smoke);
  EXPECT_TRUE(spark);
  Frames(6);
  EXPECT_FALSE(spark);

  dusk::SceneObject& o = w.Create("o");
  DelayedDisable* first = SceneObjectUtils::GetOrAddComponent<DelayedDisable>(o);
  EXPECT_EQ(SceneObjectUtils::GetOrAddComponent<DelayedDisable>(o), first);
  first->Delay = 5;
  dusk::Ref<DelayedDisable> old(first);
  DelayedDisable* second = SceneObjectUtils::ReplaceComponent<DelayedDisable>(o);
  // The tracked reference goes empty without a frame passing, so `first` must not be used from
  // here on. The new component has the default Delay of 1, not the 5 set on the old one.
  EXPECT_FALSE(old);
  EXPECT_EQ(second->Delay, 1);
  EXPECT_TRUE(SceneObjectUtils::DestroyComponent(o, "DelayedDisable"));
  EXPECT_FALSE(SceneObjectUtils::DestroyComponent(o, "DelayedDisable"));
  o.AddComponent<DestroySelf>();
  int recycled = 0;
  EXPECT_TRUE(SceneObjectUtils::DestroyComponent<DestroySelf>(o, [&](DestroySelf&) { ++recycled; }));
  EXPECT_EQ(recycled, 1);
  dusk::SceneObject& hand = w.Create("Hand", &w.Create("Arm", &o.GetTransform()).GetTransform());
  EXPECT_EQ(SceneObjectUtils::FindChild(o.GetTransform(), "Arm/Hand"), &hand.GetTransform());

  EXPECT_TRUE(SceneObjectUtils::GetRenderersInChildren(o).empty());
  auto* body = o.AddComponent<dusk::MeshRenderer>();
  auto* glove = hand.AddComponent<dusk::MeshRenderer>();
  // The comparison depends on order: the object's own renderer comes first, then the one two
  // levels down, although Arm between them has none.
  EXPECT_EQ(SceneObjectUtils::GetRenderersInChildren(o), (std::vector<dusk::Renderer*>{body, glove}));
}

TEST_F(UtilitiesTest, TheFrameRateLabelRefreshesTwiceASecondOfRealTimeAlsoWhilePaused) {
  w.SetTimeScale(0);
  dusk::SceneObject& corner = w.Create("GroupTextFps");
  auto* label = corner.AddComponent<dusk::Text>();
  label->SetText("-");
  corner.AddComponent<FPSDisplay>()->TextFPS = label;
  // With the time scale at 0 only unscaled time can move the label. 24 frames of 20 ms stay just
  // under the half-second refresh, so the initial text must survive.
  Frames(24, 0.02f);  // 0.48 s
  EXPECT_EQ(label->GetText(), "-");
  Frames(200, 0.02f);  // long enough for the smoothing to settle on 20 ms
  EXPECT_EQ(label->GetText(), "20.0 ms (50 fps)");
}

/// Notes the pointer events it takes.
class Control final : public dusk::Component, public dusk::PointerClickHandler, public dusk::DragHandler {
 public:
  static void Describe(dusk::Schema<Control>&) {}
  void OnPointerClick(dusk::PointerEvent&) override { seen.push_back("click"); }
  // Casting to int keeps the note short, since std::to_string on a float would write "12.000000".
  void OnDrag(dusk::PointerEvent& e) override { seen.push_back("drag " + std::to_string(static_cast<int>(e.delta.x))); }
  std::vector<std::string> seen;
};

TEST_F(UtilitiesTest, TheOverlayPassesTouchesToTheBoundControlWhileItLives) {
  dusk::SceneObject& overlay = w.Create("GuideMask");
  auto* pass = overlay.AddComponent<PassEvent>();
  dusk::PointerEvent event;
  event.delta = {12, 0};
  EXPECT_TRUE(dusk::SendPointerEvent(overlay, dusk::PointerEventKind::Click, event)) << "nothing bound yet";

  dusk::SceneObject& button = w.Create("PlayBtn");
  auto* control = button.AddComponent<Control>();
  pass->Bind(&button);
  // Down and EndDrag have no handler on Control and must vanish without a trace, while the other
  // two arrive in the order sent.
  for (dusk::PointerEventKind kind : {dusk::PointerEventKind::Down, dusk::PointerEventKind::Click,
                                      dusk::PointerEventKind::Drag, dusk::PointerEventKind::EndDrag})
    dusk::SendPointerEvent(overlay, kind, event);
  EXPECT_EQ(control->seen, (std::vector<std::string>{"click", "drag 12"})) << "only the kinds the control takes";

  dusk::Destroy(button);
  Frames(1);
  EXPECT_TRUE(dusk::SendPointerEvent(overlay, dusk::PointerEventKind::Click, event)) << "a destroyed control";
}

/// A control that takes submits but no clicks.
class SubmitOnly final : public dusk::Component, public dusk::SubmitHandler {
 public:
  static void Describe(dusk::Schema<SubmitOnly>&) {}
  void OnSubmit(dusk::PointerEvent&) override { ++submits; }
  int submits = 0;
};

TEST_F(UtilitiesTest, StackedOverlaysLetATapThroughToTheControlBeneathOnce) {
  dusk::RegisterUi();
  dusk::UiSystem& ui = dusk::UiSystem::Get();
  ui.SetScreenSize({1080, 1920});
  // A higher order lies on top, so everything on the guide canvas at 10 meets the pointer before
  // the menu at 0.
  const auto canvas = [&](int order) -> dusk::SceneObject& {
    dusk::SceneObject& o = w.Create("Canvas");
    o.AddComponent<dusk::Canvas>()->SortingOrder = order;
    return o;
  };
  const auto box = [&](const char* name, dusk::SceneObject& parent, dusk::Vec2 size) -> dusk::SceneObject& {
    dusk::SceneObject& o = w.Create(name, &parent.GetTransform());
    o.AddComponent<dusk::RectTransform>()->SetSizeDelta(size);
    o.AddComponent<dusk::Image>();
    return o;
  };
  dusk::SceneObject& menu = canvas(0);
  dusk::SceneObject& play = box("PlayBtn", menu, {300, 120});
  auto* button = play.AddComponent<dusk::Button>();
  int clicks = 0;
  button->OnClick.AddListener(*button, [&clicks] { ++clicks; });
  box("Label", menu, {300, 120});  // over the button, taking no events
  dusk::SceneObject& guide = canvas(10);
  box("Dim", guide, {1080, 1920}).AddComponent<PassEventNoBind>();
  box("Hand", guide, {1080, 1920}).AddComponent<PassEventNoBind>();

  const dusk::Vec2 centre{540, 960};
  // The first call presses and the second releases at the same point, which together make one
  // click. Both overlays forward what they receive, so a count of 2 would mean the tap was
  // delivered twice.
  ui.ProcessPointer({centre, true, true, false, false});
  ui.ProcessPointer({centre, false, false, true, false});
  EXPECT_EQ(clicks, 1) << "through both overlays and the label, pressed once although a button takes submits too";

  // Added last to the menu, this box lies above the button and the label and is the first thing
  // beneath the overlays.
  SubmitOnly* other = box("Other", menu, {300, 120}).AddComponent<SubmitOnly>();
  ui.ProcessPointer({centre, true, true, false, false});
  ui.ProcessPointer({centre, false, false, true, false});
  EXPECT_EQ(other->submits, 1) << "a control without clicks takes the click as a submit";
  EXPECT_EQ(clicks, 1) << "and the control under it gets nothing";
  dusk::UiSystem::Reset();
}

}  // namespace
}  // namespace duskline
