// The buff engine: kinds that aggregate, tick, attach and chain; refresh, cooldown, chance and exit events.

#include <functional>

#include "ActorFixture.h"
#include "game/core/EventListener.h"
#include "game/core/GameRandom.h"
#include "game/data/Texts.h"

namespace duskline::test {
namespace {

using BuffEngine = ActorFixture;

/// Counts the timer events of one buff id.
struct Timers {
  explicit Timers(int buffId) {
    id = buffId;
    enters = exits = 0;
    EventDispatcher::AddEventListener(Texts::EventOnBuffTimerEnter, EventListener(&OnEnter));
    EventDispatcher::AddEventListener(Texts::EventOnBuffTimerExit, EventListener(&OnExit));
  }
  // Takes the listeners off even when an ASSERT leaves the test early, so the next test does not
  // count twice.
  ~Timers() {
    EventDispatcher::RemoveEventListener(Texts::EventOnBuffTimerEnter, EventListener(&OnEnter));
    EventDispatcher::RemoveEventListener(Texts::EventOnBuffTimerExit, EventListener(&OnExit));
  }
  static void OnEnter(const BuffInstance& b) { enters += b->StaticData.Id == id ? 1 : 0; }
  static void OnExit(const BuffInstance& b) { exits += b->StaticData.Id == id ? 1 : 0; }
  static inline int id = 0;
  static inline int enters = 0;
  static inline int exits = 0;
};

// One row of the table below: a buff kind, its amount and the query that should show it.
struct KindCase {
  const char* name;
  BuffType type;
  float amount;
  std::function<float(const Actor&)> query;
  float running;  ///< The query while the buff runs.
  float after;    ///< The query once it expired.
};

// Turns a yes or no query into 1 or 0, so that flags and amounts share one table and one
// comparison.
float B(bool v) { return v ? 1.0f : 0.0f; }

// Sums start at 0 and give the amount itself; factors start at 1, so 0.5 reads as 1.5, and a
// slow-down multiplies by 1 - amount, so 0.25 reads as 0.75. The whole-number queries differ in
// rounding: 2.2 goes up to 3, 2.6 to the nearest, 3, and -2.7 is cut to -2 where rounding down
// would give -3. The chance factor would be 1 - 2 = -1 and stops at 0.
TEST_F(BuffEngine, EveryAggregatingKindCountsWhileRunningAndStopsAtExpiry) {
  const std::vector<KindCase> cases = {
      {"DamageFactor", BuffType::DamageFactor, 0.3f, [](const Actor& a) { return a.GetDamageFactor(); }, 0.3f, 0},
      {"Attack rounds up", BuffType::Attack, 2.2f, [](const Actor& a) { return float(a.GetAdditionalAttack()); }, 3, 0},
      {"ThrowMax rounds", BuffType::AdditionalThrowMax, 2.6f,
       [](const Actor& a) { return float(a.GetAdditionalThrowMax()); }, 3, 0},
      {"MagazineSize truncates", BuffType::MagazineSize, -2.7f,
       [](const Actor& a) { return float(a.GetAdditionalMagazineSize()); }, -2, 0},
      {"AttackFactor", BuffType::AttackFactor, 0.5f, [](const Actor& a) { return a.GetAttackFactor(); }, 1.5f, 1},
      {"DamageOverflow", BuffType::DamageOverflowFactor, 0.25f,
       [](const Actor& a) { return a.GetDamageOverflowFactor(); }, 1.25f, 1},
      {"SlaveLife", BuffType::SlaveLifeFactor, 0.5f, [](const Actor& a) { return a.SlaveLifeFactor(); }, 1.5f, 1},
      {"ProbFactor never below 0", BuffType::OtherBuffProbFactor, -2.0f,
       [](const Actor& a) { return a.GetBuffProbFactor(); }, 0, 1},
      {"SpeedSlow", BuffType::SpeedSlow, 0.25f, [](const Actor& a) { return a.GetSlowDown(); }, 0.75f, 1},
      {"CoinFactor", BuffType::CoinFactor, 0.5f, [](const Actor& a) { return a.CoinFactor(); }, 0.5f, 0},
      {"ExplosionReduction", BuffType::ExplosionDamageReduction, 0.4f,
       [](const Actor& a) { return a.GetExplosionDamageReduction(); }, 0.4f, 0},
      {"OneShotKill", BuffType::OneShotKill, 0.1f, [](const Actor& a) { return a.GetOneShotKillProb(); }, 0.1f, 0},
      {"ReloadSpeed", BuffType::ReloadSpeed, 0.5f, [](const Actor& a) { return a.ReloadSpeed(); }, 0.5f, 0},
      {"BuffDuration", BuffType::AdditionalBuffDuration, 2.0f,
       [](const Actor& a) { return a.GetAdditionBuffDuration(); }, 2, 0},
      {"InstantReload", BuffType::InstantReloading, 0, [](const Actor& a) { return B(a.IsInstantReloading()); }, 1, 0},
      {"TrackAnother", BuffType::TrackAnother, 0, [](const Actor& a) { return B(a.IsTrackAnother()); }, 1, 0},
      {"Split", BuffType::Split, 0, [](const Actor& a) { return B(a.IsSplitBullet()); }, 1, 0},
      {"Through", BuffType::Through, 0, [](const Actor& a) { return B(a.IsThroughBullet()); }, 1, 0},
      {"Overdraft", BuffType::Overdraft, 0, [](const Actor& a) { return B(a.IsOverdraft()); }, 1, 0},
      {"OneHitKillTrigger", BuffType::OneHitKillTriggerOther, 0,
       [](const Actor& a) { return B(a.IsOneHitKillTriggerOther()); }, 1, 0},
      {"Invincible", BuffType::Invincible, 0, [](const Actor& a) { return B(a.IsInvincible()); }, 1, 0},
      {"Fear hides targets", BuffType::Fear, 0, [](const Actor& a) { return B(a.IsFear() && a.IsCantFindTarget()); }, 1,
       0},
      {"Frozen loses control", BuffType::Frozen, 0, [](const Actor& a) { return B(a.IsFrozen() && a.IsLoseControl()); },
       1, 0},
      {"Sleep loses control", BuffType::Sleep, 0, [](const Actor& a) { return B(a.IsLoseControl()); }, 1, 0},
      {"Stun loses control", BuffType::Stun, 0, [](const Actor& a) { return B(a.IsLoseControl()); }, 1, 0},
      {"BigHead", BuffType::BigHead, 0, [](const Actor& a) { return B(a.IsBigHead()); }, 1, 0},
      {"Transparent", BuffType::Transparent, 0, [](const Actor& a) { return B(a.IsTransparent); }, 1, 0},
      {"Blind", BuffType::Blind, 0, [](const Actor& a) { return B(a.IsBlind && a.IsCantFindTarget()); }, 1, 0},
  };
  int id = 1000;
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new id and a new actor for each row, so no buff of an earlier row can add to the result.
    Kind(++id, c.type, c.amount, 1.0f);
    Actor& actor = MakeActor(c.name);
    Give(actor, {id});
    EXPECT_FLOAT_EQ(c.query(actor), c.running);
    Seconds(1.1f);
    EXPECT_EQ(Running(actor, id), 0);
    EXPECT_FLOAT_EQ(c.query(actor), c.after);
  }
}

TEST_F(BuffEngine, NeutralValuesBeforeSetUpAndProductOfSlowDowns) {
  dusk::SceneObject& bare = w.Create("Bare");
  // This actor never gets Init, so it has no buffs to ask. Its slow-down then reads 0, not the 1
  // of an actor that is set up and has no such buff.
  Actor& unset = *bare.AddComponent<Actor>();
  EXPECT_FLOAT_EQ(unset.GetBuffProbFactor(), 1.0f);
  EXPECT_FLOAT_EQ(unset.GetSlowDown(), 0.0f);
  EXPECT_FLOAT_EQ(unset.GetAttackFactor(), 1.0f);

  Kind(1, BuffType::SpeedSlow, 0.5f);
  Kind(2, BuffType::SpeedSlow, 0.6f);
  Kind(3, BuffType::SpeedSlow, 1.5f);
  Actor& a = MakeActor("Slowed");
  Give(a, {1, 2});
  // The factors multiply: (1 - 0.5) x (1 - 0.6) = 0.2. Adding the amounts would give 1.1 and stop
  // the actor.
  EXPECT_NEAR(a.GetSlowDown(), 0.2f, 1e-6f);
  Give(a, {3});
  // The third factor is 1 - 1.5 = -0.5, which would make the product -0.1; it is held at 0 so that
  // the actor cannot move backwards.
  EXPECT_FLOAT_EQ(a.GetSlowDown(), 0.0f);
}

TEST_F(BuffEngine, HealOverTimeTicksEveryIntervalFromTheNextPass) {
  BuffData& hot = Kind(1, BuffType::HOT, 10.0f, 3.5f);
  // Kind returns the stored record, so changes made here reach the buff as long as they come
  // before it is given.
  hot.Interval = 1.0f;
  Actor& a = MakeActor("Healed");
  a.CharacterHealth()->Health = 20;
  Give(a, {1});
  EXPECT_FLOAT_EQ(a.Health(), 20.0f);  // enters at its first tick
  // The duration of 3.5 s ends halfway between two ticks, so small errors in the summed frame
  // times cannot change the number of ticks: 20 + 4 x 10 = 60.
  Seconds(3.6f);
  EXPECT_FLOAT_EQ(a.Health(), 60.0f);  // ticks at 0, 1, 2 and 3 s
  EXPECT_EQ(Running(a, 1), 0);
}

TEST_F(BuffEngine, RefreshKeepsOneInstanceRestartsItsTimerAndDoesNotEnterAgain) {
  BuffData& grow = Kind(1, BuffType::MaxHP, 0.0f, 2.0f);
  grow.AffectValue = 50;
  // A friend, because an enemy's health would also grow with the level; here it is the record's
  // 100 plus 50.
  Actor& a = MakeActor("Grown", GameHelper::GroupFriendId);
  Give(a, {1});
  EXPECT_FLOAT_EQ(a.MaxHealth(), 150.0f);
  Seconds(1.5f);
  // The buff has run 1.5 of its 2 s. A second instance, or entering again, would raise the top to
  // 200.
  Give(a, {1});
  EXPECT_EQ(Running(a, 1), 1);
  EXPECT_FLOAT_EQ(a.MaxHealth(), 150.0f);
  Seconds(1.5f);  // 3 s after the first add, 1.5 s after the refresh
  EXPECT_EQ(Running(a, 1), 1);
  // Now 2.1 s after the refresh, just past the full duration counted from there.
  Seconds(0.6f);
  EXPECT_EQ(Running(a, 1), 0);
}

TEST_F(BuffEngine, CooldownChanceAndIgnoreBoss) {
  BuffData& cooled = Kind(1, BuffType::DamageFactor, 0.1f, 0.0f);
  // For a kind that does not tick, Interval is the cooldown, counted from the moment the buff
  // ends.
  cooled.Interval = 5.0f;
  BuffData& never = Kind(2, BuffType::DamageFactor, 0.1f);
  never.Prob = 0.0f;
  BuffData& half = Kind(3, BuffType::DamageFactor, 0.1f);
  half.Prob = 0.5f;
  BuffData& ignored = Kind(4, BuffType::DamageFactor, 0.1f);
  ignored.IgnoreBoss = true;
  Kind(5, BuffType::OtherBuffProbFactor, 1.0f, -1.0f);

  Actor& a = MakeActor("Target");
  Actor& sender = MakeActor("Sender", GameHelper::GroupPlayerId);
  std::vector<int> ids = {1};
  // A hit from the sender that is not forced, so the chance is drawn. Give passes true as the last
  // argument, which skips the draw.
  auto hitWith = [&](const std::vector<int>& list) {
    a.ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnHit, &list, &sender.Owner(), Hit{}, false);
  };
  hitWith(ids);
  EXPECT_EQ(Running(a, 1), 1);  // never exited: any interval passes
  Frames(1);                    // duration 0 ends at the next pass
  EXPECT_EQ(Running(a, 1), 0);
  Seconds(4.9f);
  hitWith(ids);
  EXPECT_EQ(Running(a, 1), 0);
  // 4.9 + 0.12 = 5.02 s since the buff ended. The refused hit in between did not restart the
  // cooldown.
  Seconds(0.12f);
  hitWith(ids);
  EXPECT_EQ(Running(a, 1), 1);

  for (int i = 0; i < 20; ++i) hitWith({2});
  EXPECT_EQ(Running(a, 2), 0);
  // Nor on the lowest draw there is, exactly 0 (this seed's first).
  constexpr uint64_t kZeroDrawSeed = 1760587;
  // Proves that the seed still gives 0 first. If the generator changed, the test would stop here
  // instead of passing without having tried the edge: a comparison that lets a draw equal to the
  // chance through would land a buff of chance 0.
  dusk::Random probe;
  probe.Seed(kZeroDrawSeed);
  ASSERT_EQ(probe.Range(0.0f, 1.0f), 0.0f);
  // Seeded right before the hit, so that the draw for buff 2 is the first one.
  GameRandom().Seed(kZeroDrawSeed);
  hitWith({2});
  EXPECT_EQ(Running(a, 2), 0);
  std::vector<int> forced = {2};
  a.ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnHit, &forced, &sender.Owner(), Hit{}, true);
  EXPECT_EQ(Running(a, 2), 1);

  // A sender with twice the chance lands a 0.5 buff on every draw.
  Give(sender, {5});
  for (int i = 0; i < 20; ++i) {
    // Buff 3 has no exit events, so this call leaves it running and the loop below takes it off.
    // Were it still running, the count of 1 would prove nothing about the new draw.
    a.ActorBuffManager->RemoveBuffByTriggerEvent(BuffTriggerEvent::OnHit);
    // Walks a copy, because RemoveBuff changes runningBuffs and would break the loop over it.
    for (const BuffInstance& b : std::vector<BuffInstance>(a.ActorBuffManager->runningBuffs))
      if (b->StaticData.Id == 3) a.ActorBuffManager->RemoveBuff(b);
    hitWith({3});
    ASSERT_EQ(Running(a, 3), 1) << i;
  }
  // The add is forced and the target is no boss, yet a record with IgnoreBoss is dropped.
  Give(a, {4});
  EXPECT_EQ(Running(a, 4), 0);
}

// The same event both ends and adds this buff. The ending comes first and starts the cooldown, so
// the add that follows in the same call is refused. Forcing skips the chance but not the cooldown.
TEST_F(BuffEngine, AnEventThatEndsABuffAddsItAgainOnlyAfterItsCooldown) {
  BuffData& b = Kind(1, BuffType::DamageFactor, 0.2f, -1.0f);
  b.ExitEvents = {BuffTriggerEvent::OnHit};
  b.Interval = 1.0f;
  Actor& a = MakeActor("Target");
  std::vector<int> ids = {1};
  a.ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnHit, &ids, nullptr, Hit{}, true);
  ASSERT_EQ(Running(a, 1), 1);
  a.ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnHit, &ids, nullptr, Hit{}, true);
  EXPECT_EQ(Running(a, 1), 0);  // ended, and its cooldown started now
  Seconds(0.5f);
  a.ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnHit, &ids, nullptr, Hit{}, true);
  EXPECT_EQ(Running(a, 1), 0);
  // 0.5 + 0.6 = 1.1 s after the ending, past the cooldown of 1 s.
  Seconds(0.6f);
  a.ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnHit, &ids, nullptr, Hit{}, true);
  EXPECT_EQ(Running(a, 1), 1);
}

// Buff 1 lasts 3 s and holds buff 2, which ends by itself after 1 s, and buff 3, which could last
// 10 s. So one is gone and one still runs when the holder takes both away.
TEST_F(BuffEngine, TriggerBuffAddsItsIdsAtOnceAndRemovesThemAtExitEvenIfOneEnded) {
  BuffData& holder = Kind(1, BuffType::TriggerBuff, 0, 3.0f);
  holder.AdditionalBuffIds = {2, 3};
  BuffData& shortOne = Kind(2, BuffType::Transparent, 0, 1.0f);
  shortOne.TriggerEvents.clear();  // no event adds it: only its holder
  Kind(3, BuffType::AttackFactor, 0.5f, 10.0f);
  Actor& a = MakeActor("Chained");
  Timers timers(2);
  Give(a, {1});
  EXPECT_EQ(Running(a, 2), 1);
  EXPECT_EQ(Running(a, 3), 1);
  Seconds(1.1f);
  // The exit event counts here although no player is set; this actor is not the player.
  EXPECT_EQ(timers.exits, 1);
  EXPECT_FALSE(a.IsTransparent);
  // 3.1 s in all: buff 3 has nearly 7 s left and ends only because its holder did.
  Seconds(2.0f);
  EXPECT_EQ(Running(a, 1), 0);
  EXPECT_EQ(Running(a, 3), 0);
  EXPECT_EQ(timers.exits, 2);  // the one that ended earlier runs its exit work again
  // The exit work ran twice for one entry; the count must stop at 0, or the next Transparent buff
  // would only bring it from -1 to 0.
  EXPECT_EQ(a.ActorBuffManager->transparentCount, 0);
}

// Buff 1 adds itself and 2, and 2 adds 1. Adding a buff that already runs only refreshes it and
// does not enter again, so the chain stops there. The removals go round the same loop, as each
// holder takes the other away, and must end too.
TEST_F(BuffEngine, TriggerBuffsThatAddEachOtherEndWithoutEndlessRecursion) {
  BuffData& x = Kind(1, BuffType::TriggerBuff, 0, 1.0f);
  x.AdditionalBuffIds = {1, 2};
  BuffData& y = Kind(2, BuffType::TriggerBuff, 0, 5.0f);
  y.AdditionalBuffIds = {1};
  Actor& a = MakeActor("Looped");
  Give(a, {1});
  EXPECT_EQ(Running(a, 1), 1);
  EXPECT_EQ(Running(a, 2), 1);
  Seconds(1.1f);
  EXPECT_EQ(Running(a, 1), 0);
  // Its own 5 s are not over: it goes with buff 1, which holds it.
  EXPECT_EQ(Running(a, 2), 0);
}

// Buff 1 attaches the carrier for 2 s, and the carrier sets off buff 3 every 0.5 s. Attached ids
// are kept apart from running buffs, so the test looks at both.
TEST_F(BuffEngine, AttachBuffAttachesForItsDurationAndAttachedChainsCycle) {
  BuffData& attacher = Kind(1, BuffType::AttachBuff, 0, 2.0f);
  attacher.AttachBuffIds = {2};
  BuffData carrier;
  carrier.Id = 2;
  carrier.Duration = -1;
  carrier.CyclePassiveBuff = true;
  carrier.Interval = 0.5f;
  carrier.AdditionalBuffIds = {3};
  Record(carrier);
  // Lasts 0.2 s, less than the cycle of 0.5 s. If it were still running at the next cycle it would
  // be refreshed, and a refresh does not enter, so the count below would stand still.
  BuffData& fired = Kind(3, BuffType::HideMesh, 0, 0.2f);
  fired.TriggerEvents = {BuffTriggerEvent::OtherBuffTrigger};
  Actor& a = MakeActor("Carrier", GameHelper::GroupPlayerId);
  SetPlayer(a);  // running buffs report their timers for the player only
  Timers timers(3);
  Give(a, {1});
  // A reference to the manager's own list, not a copy, so it shows the ids as they are at the time
  // of reading.
  const auto& attached = a.ActorBuffManager->currentAttachedBuffIds;
  EXPECT_EQ(std::count(attached.begin(), attached.end(), 2), 1);
  EXPECT_EQ(Running(a, 3), 1);  // fired when attached
  Seconds(1.9f);
  EXPECT_EQ(a.ActorBuffManager->buffDatasAttachedActor.size(), 1u);
  // 2.1 s after the attach, past the attacher's 2 s. By then cycles have come at 0, 0.5, 1 and 1.5
  // s, the 4 that are asked for.
  Seconds(0.2f);
  EXPECT_TRUE(a.ActorBuffManager->buffDatasAttachedActor.empty());
  EXPECT_GE(timers.enters, 4);  // at the attach and every 0.5 s after
  const int cycles = timers.enters;
  // Long enough for two more cycles, had the carrier stayed attached.
  Seconds(1.0f);
  EXPECT_EQ(timers.enters, cycles);  // detached: no more cycles
  EXPECT_EQ(a.ActorBuffManager->hideMeshBuffCount, 0);
}

TEST_F(BuffEngine, AnAttachedTimedBuffReportsItsTimerForThePlayerOnly) {
  BuffData timed;
  timed.Id = 4;
  timed.Duration = 3.0f;
  Record(timed);
  Actor& enemy = MakeActor("Enemy");
  Actor& player = MakeActor("Player", GameHelper::GroupPlayerId);
  SetPlayer(player);
  Timers timers(4);
  // Attached directly and without a trigger, so the only event that could count is the one of the
  // attached timer.
  enemy.ActorBuffManager->AttachBuffToActor(4, &enemy.Owner(), nullptr);
  EXPECT_EQ(timers.enters, 0);
  player.ActorBuffManager->AttachBuffToActor(4, &player.Owner(), nullptr);
  EXPECT_EQ(timers.enters, 1);
}

// The sender carries an override that turns the 0.1 of buff 1 into 0.4. It counts where the hit
// itself lists the buff, but not where an attached carrier sets the same buff off.
TEST_F(BuffEngine, OverridesOfTheSenderApplyToListedBuffsButNotToChains) {
  Kind(1, BuffType::DamageFactor, 0.1f);
  Actor& a = MakeActor("Target");
  Actor& sender = MakeActor("Sender", GameHelper::GroupPlayerId);
  BuffParameterInjectionInfo injection;
  injection.StaticBuffTemplateId = 1;
  injection.IsReplaceAffectPercent = true;
  injection.ReplaceAffectPercent = 0.4f;
  sender.BuffParameterInjectionInfoDic.emplace_back(1, injection);
  std::vector<int> ids = {1};
  a.ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnHit, &ids, &sender.Owner(), Hit{}, false);
  EXPECT_FLOAT_EQ(a.GetDamageFactor(), 0.4f);

  BuffData carrier;
  carrier.Id = 2;
  carrier.Duration = -1;
  carrier.AdditionalBuffIds = {1};
  Record(carrier);
  Actor& b = MakeActor("Chained");
  b.ActorBuffManager->AttachBuffToActor(2, &b.Owner(), nullptr);
  // No list of ids: the hit can only set off the chain of the attached carrier. The sender still
  // has its override, and the 0.1 also shows that the earlier replacement did not write into the
  // shared record.
  b.ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnHit, nullptr, &sender.Owner(), Hit{}, false);
  EXPECT_FLOAT_EQ(b.GetDamageFactor(), 0.1f);
}

TEST_F(BuffEngine, UnknownIdsAndAMissingExplosionRecordAreLoggedAndSkipped) {
  Kind(1, BuffType::Boom, 0, 0.0f);
  Actor& a = MakeActor("Target");
  // The unknown id stands first, so buff 1 running afterwards shows that the rest of the list is
  // still worked through.
  Give(a, {77, 1});
  EXPECT_TRUE(Logged("buff 77 has no record"));
  EXPECT_TRUE(Logged("no explosion"));
  // Without an explosion the buff still runs; its duration of 0 ends only at the next pass, and no
  // frame has gone by.
  EXPECT_EQ(Running(a, 1), 1);
}

TEST_F(BuffEngine, ASenderDestroyedWhileItsBuffRunsReadsAsNone) {
  Kind(1, BuffType::DamageFactor, 0.1f, 1.0f);
  Actor& a = MakeActor("Target");
  Actor& sender = MakeActor("Sender", GameHelper::GroupPlayerId);
  Give(a, {1}, &sender.Owner());
  // A copy of the handle, so the instance can still be read after the manager has dropped it.
  const BuffInstance b = a.ActorBuffManager->runningBuffs.front();
  EXPECT_EQ(b->Sender.Get(), &sender.Owner());
  dusk::Destroy(sender.Owner());
  Frames(1);
  EXPECT_EQ(b->Sender.Get(), nullptr);
  EXPECT_EQ(b->CachedHit.Attacker.Get(), nullptr);
  // The buff does not need its sender: it runs out its own time and ends as usual.
  Seconds(1.1f);
  EXPECT_EQ(Running(a, 1), 0);
}

TEST_F(BuffEngine, ARemovedInstanceRemovedAgainRunsItsExitWorkSafely) {
  Kind(1, BuffType::HideMesh, 0, -1.0f);
  Actor& a = MakeActor("Target");
  Give(a, {1});
  // Taken by value: a reference into runningBuffs would be left hanging by the first removal.
  const BuffInstance b = a.ActorBuffManager->runningBuffs.front();
  a.ActorBuffManager->RemoveBuff(b);
  // The instance is no longer in the list, but its exit work runs again. The count of hidden
  // meshes was 1 and is now 0; it must not go below that.
  a.ActorBuffManager->RemoveBuff(b);
  EXPECT_TRUE(a.ActorBuffManager->runningBuffs.empty());
  EXPECT_EQ(a.ActorBuffManager->hideMeshBuffCount, 0);
}

}  // namespace
}  // namespace duskline::test
