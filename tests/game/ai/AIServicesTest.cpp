// What the character system and the weapons use of the AI: alerts for hearing, the AI's tools and a cover's free
// stand positions.

#include <vector>

#include "AIFixture.h"
#include "game/ai/AITools.h"
#include "game/ai/AIUtil.h"
#include "game/ai/Alerts.h"

namespace duskline::test {
namespace {

using dusk::Vec3;

// A listener that keeps a copy of each alert it is given, so tests can check both how many arrived
// and what they held. HearingFactor is what it reports as its hearing, which scales the range of
// an alert.
class Ear final : public dusk::Component, public IAlertListener {
 public:
  float HearingFactor = 1;
  std::vector<GeneratedAlert> Heard;
  static void Describe(dusk::Schema<Ear>&) {}
  float Hearing() const override { return HearingFactor; }
  void OnAlert(const GeneratedAlert& alert) override { Heard.push_back(alert); }
};

// Counts the OnCallMade messages that reach its object. The tools send the message to the body
// that uses them, so this component has to sit on that body.
class Caller final : public dusk::Component {
 public:
  int Calls = 0;
  static void Describe(dusk::Schema<Caller>& s) { s.Message("OnCallMade", &Caller::OnCallMade); }
  void OnCallMade() { ++Calls; }
};

using AIServices = AIFixture;

TEST_F(AIServices, AlertsReachTheListenersWithinTheirScaledRange) {
  auto ear = [&](Vec3 at, float hearing) -> Ear& {
    dusk::SceneObject& o = w.Create("ear");
    o.GetTransform().SetPosition(at);
    Ear& e = *o.AddComponent<Ear>();
    e.HearingFactor = hearing;
    Alerts::AddListener(e);
    return e;
  };
  Ear& near = ear({0, 0, 4}, 1);
  Ear& far = ear({0, 0, 8}, 1);
  Ear& sharp = ear({0, 0, 8}, 2);
  Ear& asleep = ear({0, 0, 1}, 1);
  // This ear is the closest of all and stays registered, so being disabled is the one reason for
  // it to hear nothing.
  asleep.SetEnabled(false);
  Actor& shooter = ActorOf(MakeMover({0, 0, 0}));

  // With a range of 5, the ear at 4 m hears the alert and the plain one at 8 m does not. The sharp
  // one reaches 5 * 2 = 10 m and hears it at 8.
  Alerts::Broadcast({0, 0, 0}, 5, true, &shooter, true);
  ASSERT_EQ(near.Heard.size(), 1u);
  EXPECT_EQ(near.Heard[0].Actor.Get(), &shooter);
  EXPECT_TRUE(near.Heard[0].IsHostile && near.Heard[0].IsDirect);
  // The alert carries the range as broadcast, not the one scaled by the listener's hearing.
  EXPECT_EQ(near.Heard[0].Range, 5);
  EXPECT_TRUE(far.Heard.empty());
  EXPECT_EQ(sharp.Heard.size(), 1u) << "twice the hearing";
  EXPECT_TRUE(asleep.Heard.empty());

  Alerts::Broadcast({0, 0, 0}, 0, true, nullptr, true);
  EXPECT_EQ(near.Heard.size(), 1u) << "no range, no alert";
  Alerts::RemoveListener(near);
  Alerts::Broadcast({0, 0, 0}, 5, false, nullptr, false);
  EXPECT_EQ(near.Heard.size(), 1u);
  EXPECT_EQ(sharp.Heard.size(), 2u);
  // The ears were registered by hand, so they are taken out by hand before the scene that owns
  // them goes.
  for (Ear* e : {&far, &sharp, &asleep}) Alerts::RemoveListener(*e);
}

TEST_F(AIServices, ThePhoneCallsOnItsAlternateUseAndTheRadioOnItsPlainOne) {
  CharacterMotor& body = MakeBody({0, 0, 0});
  Caller& caller = *body.Owner().AddComponent<Caller>();
  Phone& phone = *w.Create("phone").AddComponent<Phone>();
  Radio& radio = *w.Create("radio").AddComponent<Radio>();
  EXPECT_TRUE(phone.HasAlternateAiming && phone.IsAlternateContinuous && !phone.HasAiming && !phone.IsContinuous);
  EXPECT_FALSE(radio.HasAlternateAiming || radio.IsAlternateContinuous || radio.HasAiming || radio.IsContinuous);
  // Each tool is first used the wrong way round, so the count of 0 shows that neither calls on
  // both kinds of use.
  phone.Use(&body, false);
  radio.Use(&body, true);
  EXPECT_EQ(caller.Calls, 0);
  phone.Use(&body, true);
  radio.Use(&body, false);
  EXPECT_EQ(caller.Calls, 2);
  // Without a user there is nobody to receive the message; the use just has to return.
  phone.Use(nullptr, true);
}

TEST_F(AIServices, ACoverPositionIsFreeUnlessAnotherUserStandsWithinTheThreshold) {
  Cover& cover = MakeCover("wall", {0, 0, 2}, 0, 4, 1);
  Actor& holder = ActorOf(MakeMover({1, 0, 1.5f}));
  Actor& newcomer = ActorOf(MakeMover({-3, 0, 0}));
  Frame();
  cover.RegisterUser(&holder, {1, 0, 1.5f});
  // The place asked for is 0.3 m from the holder's registered one, inside the threshold of 0.5.
  // The next one is 2 m away and so free.
  EXPECT_FALSE(AIUtil::IsCoverPositionFree(cover, {1.3f, 0, 1.5f}, 0.5f, &newcomer));
  EXPECT_TRUE(AIUtil::IsCoverPositionFree(cover, {-1, 0, 1.5f}, 0.5f, &newcomer));
  // The same place is free for the holder, whose own registration is skipped. Without that an
  // actor would be driven out of the cover it already holds.
  EXPECT_TRUE(AIUtil::IsCoverPositionFree(cover, {1.3f, 0, 1.5f}, 0.5f, &holder)) << "its own place";
}

}  // namespace
}  // namespace duskline::test
