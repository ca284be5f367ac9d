/*
 * Raises global battle events or calls HUD components directly, then checks the state they end up
 * in: fill amounts, active objects, equipped slots and caption text. HudPanelTest builds its panel
 * from bare scene objects instead of a loaded screen. Tests of the weapon slots call Arm first,
 * because PickUp and the bars work on the player, guns and inventory it creates. Where a result is
 * read without running frames, the change has to happen inside the event or call itself. User
 * settings, the tutorial flag and the map table are global and outlive a single test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/DynamicBuffData.h"
#include "game/data/BigMapInfo.h"
#include "game/data/GameDataManager.h"
#include "game/hud/AmmoBar.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/hud/CrossHairHandler.h"
#include "game/hud/EnemyWarnings.h"
#include "game/hud/GrenadeBar.h"
#include "game/hud/HudFixture.h"
#include "game/hud/HudWidgets.h"
#include "game/meta/GuideManager.h"

namespace duskline::test {
namespace {

/// Counts the low-health events.
class LowHpProbe : public dusk::Component {
 public:
  // Both counts run on for the probe's whole life, so a test compares them with the values it read
  // before its event.
  int warnings = 0, cancels = 0;
  void OnWarn() { ++warnings; }
  void OnCancel() { ++cancels; }
  static void Describe(dusk::Schema<LowHpProbe>&) {}

 protected:
  void OnCreated() override {
    EventDispatcher::AddEventListener(Texts::EventLowHpAttackedWarning, EventListener(*this, &LowHpProbe::OnWarn));
    EventDispatcher::AddEventListener(Texts::EventCancelLowHpWarning, EventListener(*this, &LowHpProbe::OnCancel));
  }
  void OnDestroyed() override {
    // Removal names the same object and method as the registration in OnCreated; a listener added
    // there needs its counterpart here, or the dispatcher would keep an entry for a destroyed
    // probe.
    EventDispatcher::RemoveEventListener(Texts::EventLowHpAttackedWarning, EventListener(*this, &LowHpProbe::OnWarn));
    EventDispatcher::RemoveEventListener(Texts::EventCancelLowHpWarning, EventListener(*this, &LowHpProbe::OnCancel));
  }
};

class HudPanelTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    dusk::ComponentTypes::Add<LowHpProbe>("LowHpProbe");
    dusk::SceneObject& root = w.Create("HUD");
    // The root stays inactive until the fill image, the bars and the effects are in place, and is
    // switched on as the last step of the wiring.
    root.SetActive(false);
    hud = root.AddComponent<BattleHUDPanel>();
    fill = w.Create("HpFill", &root.GetTransform()).AddComponent<dusk::Image>();
    hud->ImgPlayerHpFront = fill;
    // Bars are appended in slot order, so a bar's index in the list equals its SlotId. The two
    // flags mark the super-fire and temporary slots; no other bar has either set.
    for (int slot = 0; slot < BattleHUDPanel::SlotCount; ++slot) {
      AmmoBar* bar = w.Create("Slot" + std::to_string(slot), &root.GetTransform()).AddComponent<AmmoBar>();
      bar->SlotId = slot;
      bar->IsSuperFire = slot == AmmoBar::SuperFireSlot;
      bar->IsTempWeapon = slot == AmmoBar::TempWeaponSlot;
      hud->WeaponAmmoBars.push_back(bar);
    }
    // Two effects make 0 and 1 the valid indexes; the test of bad indexes relies on this count.
    for (int i = 0; i < 2; ++i) hud->BuffUIEffects.push_back(&w.Create("Effect", &root.GetTransform()));
    root.SetActive(true);
    lowHp = w.Create("Probe").AddComponent<LowHpProbe>();
  }
  /// A player whose slots 0 and 1 hold guns, and the bars that the battle world would set.
  void Arm() {
    player = MakePlayer();
    second = MakeGun("Second", 12);
    second->GetTransform().SetParent(&player.object->GetTransform(), false);
    // The second gun only enters the inventory. Slot 0, equipped by MakePlayer, stays in hand.
    inventory->WeaponDic[1] = SlotOf(*second);
    world->UsedWeaponSlotIds = {0};
    for (int slot = 0; slot < BattleHUDPanel::SlotCount; ++slot) {
      AmmoBar* bar = hud->WeaponAmmoBar(slot);
      // Find gives null for a slot without an entry, so only bars 0 and 1 get a motor and a gun
      // here; the others are initialised empty.
      const WeaponDescription* weapon = inventory->WeaponDic.Find(slot);
      bar->Motor = weapon ? player.motor : nullptr;
      bar->Target = weapon ? weapon->Gun() : nullptr;
      // Init comes after Motor and Target, so that it sees the slot's final contents.
      bar->Init();
    }
  }
  /// A temporary weapon picked up into slot 4.
  Gun* PickUp(const std::string& name) {
    Gun* temp = MakeGun(name, 50);
    temp->GetTransform().SetParent(&player.object->GetTransform(), false);
    // A second pickup overwrites this entry, so the slot holds one temporary weapon at a time. The
    // entry and the bar's motor are set before the event, whose listeners equip from them.
    inventory->WeaponDic[AmmoBar::TempWeaponSlot] = SlotOf(*temp);
    hud->WeaponAmmoBar(AmmoBar::TempWeaponSlot)->Motor = player.motor;
    EventDispatcher::TriggerEvent(Texts::EventEquipTempWeapon);
    return temp;
  }

  BattleHUDPanel* hud = nullptr;
  dusk::Image* fill = nullptr;
  LowHpProbe* lowHp = nullptr;
  // Filled in by Arm; a test that skips Arm has an empty body here and a null second gun. The gun
  // of slot 0 is the fixture's own member.
  Body player;
  Gun* second = nullptr;
};

TEST_F(HudPanelTest, HealthUpdatesFillTheBarAndWarnBelowATenth) {
  struct Case {
    int current, max;
    float fill;
    bool warns;
  };
  // 10 of 100 is not below a tenth; a zero maximum shows an empty bar instead of dividing by zero.
  const Case cases[] = {{100, 100, 1, false}, {10, 100, 0.1f, false}, {9, 100, 0.09f, true}, {0, 0, 0, false}};
  for (const Case& c : cases) {
    // The probe counts across all the cases, so each one takes its own starting values. Every
    // update must raise exactly one of the two events: 9 of 100 gives one warning and no cancel,
    // while 0 of 0 gives a cancel although no health is left.
    const int warnings = lowHp->warnings, cancels = lowHp->cancels;
    EventDispatcher::TriggerEvent(Texts::EventUpdateHP, c.current, c.max);
    EXPECT_NEAR(fill->FillAmount(), c.fill, 1e-6f) << c.current << "/" << c.max;
    EXPECT_EQ(lowHp->warnings - warnings, c.warns ? 1 : 0) << c.current << "/" << c.max;
    EXPECT_EQ(lowHp->cancels - cancels, c.warns ? 0 : 1) << c.current << "/" << c.max;
  }
}

TEST_F(HudPanelTest, ABuffTimerRowClosesOnlyWithTheInstanceItShows) {
  dusk::SceneObject& prototype = w.CreatePrototype("UI/Test/BuffTimerItem");
  prototype.AddComponent<BuffTimerItem>();
  hud->BuffTimerItemPrefab = dusk::Asset<dusk::Template>(
      std::make_shared<dusk::Template>("UI/Test/BuffTimerItem", prototype), "UI/Test/BuffTimerItem");
  hud->BuffTimerParent = &w.Create("Timers", &hud->Owner().GetTransform()).GetTransform();
  auto timed = [] {
    auto b = std::make_shared<DynamicBuffData>();
    // Rows are keyed by this Id, so both instances map to row 7. An exit handled by Id alone would
    // close the player's row when the other actor's buff ends; the instance has to be compared as
    // well.
    b->StaticData.Id = 7;
    b->RealDuration = 10.0f;
    return b;
  };
  const auto mine = timed();
  const auto theirs = timed();  // the same buff running on another actor
  EventDispatcher::TriggerEvent(Texts::EventOnBuffTimerEnter, mine);
  ASSERT_NE(hud->BuffTimerItemDic.Find(7), nullptr);
  EventDispatcher::TriggerEvent(Texts::EventOnBuffTimerExit, theirs);
  const dusk::Ref<BuffTimerItem>* row = hud->BuffTimerItemDic.Find(7);
  ASSERT_NE(row, nullptr) << "another actor's instance ending leaves the player's row";
  ASSERT_NE(row->Get(), nullptr);
  // The row must still show the very object that opened it, not an equal one.
  EXPECT_EQ((*row)->Buff(), mine.get());
  EventDispatcher::TriggerEvent(Texts::EventOnBuffTimerExit, mine);
  EXPECT_EQ(hud->BuffTimerItemDic.Find(7), nullptr);
  EXPECT_TRUE(faults.empty());
}

TEST_F(HudPanelTest, ABuffEffectIndexOutsideTheListIsLoggedAndChangesNothing) {
  dusk::SceneObject& first = *hud->BuffUIEffects[0];
  first.SetActive(true);
  for (int index : {-1, 2}) {
    // Cleared for each index, so that the line logged for -1 cannot satisfy the check for 2.
    logged.clear();
    EventDispatcher::TriggerEvent(Texts::EventShowBuffUIEffect, index, true);
    EXPECT_TRUE(Logged("buff ui effect index out of length")) << index;
  }
  EXPECT_TRUE(first.ActiveSelf());
  EventDispatcher::TriggerEvent(Texts::EventShowBuffUIEffect, 1, true);
  EXPECT_TRUE(hud->BuffUIEffects[1]->ActiveSelf());
  EventDispatcher::TriggerEvent(Texts::EventShowBuffUIEffect, 1, false);
  EXPECT_FALSE(hud->BuffUIEffects[1]->ActiveSelf());
}

TEST_F(HudPanelTest, TheZoomButtonTogglesTheScopeButOnlySwitchesItOnDuringATutorialStep) {
  // A reference into the shared GuideManager, so assigning it changes the real flag. The checks
  // below are EXPECT, which carry on after a failure, so the reset at the end is still reached.
  bool& guiding = GuideManager::Instance().IsGuiding;
  UserData::IsAutoScope = true;
  hud->OnClickZoom();
  EXPECT_FALSE(UserData::IsAutoScope);
  hud->OnClickZoom();
  EXPECT_TRUE(UserData::IsAutoScope);
  guiding = true;
  hud->OnClickZoom();
  EXPECT_TRUE(UserData::IsAutoScope) << "a tutorial step keeps the scope on";
  // Starting from off shows that a click during a tutorial step sets the scope on instead of
  // merely being ignored.
  UserData::IsAutoScope = false;
  hud->OnClickZoom();
  EXPECT_TRUE(UserData::IsAutoScope);
  guiding = false;
}

TEST_F(HudPanelTest, TheFrameSkipsAPlayerThatIsGoneAndAReloadWithoutALengthShowsNoFill) {
  Arm();
  dusk::Image* mask = w.Create("Mask", &hud->GetTransform()).AddComponent<dusk::Image>();
  hud->ImgReloadWeaponMask = mask;
  BigMapInfo map;
  // The world points at a local variable, so the pointer has to be cleared before this test
  // returns.
  world->BigMapInfo = &map;
  gun->LoadedBullets = 0;
  player.motor->InputReload();
  // A reload time of 0.5 against an end time of 0 has no length to take a fraction of, so the fill
  // must read 0 and not the result of a division by zero.
  player.motor->AnimatorReloadTime = 0.5f;
  player.motor->AnimatorReloadEndTime = 0;
  Frames(1);
  EXPECT_EQ(hud->ReloadFill(), 0);
  // The panel keeps updating for three more frames with the player destroyed in the middle of a
  // reload. From here on the body's pointers must not be used.
  dusk::Destroy(*player.object);
  Frames(3);
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(faults.empty()) << faults.front();
  world->BigMapInfo = nullptr;
}

TEST_F(HudPanelTest, ASecondTemporaryWeaponIsEquippedAndItsSlotListedOnce) {
  Arm();
  PickUp("Flamer");
  EXPECT_EQ(inventory->CurrentSlotId(), AmmoBar::TempWeaponSlot);
  EXPECT_TRUE(world->IsUsingTempWeapon);
  EXPECT_EQ(world->UsedWeaponSlotIds, std::vector<int>({0, 0})) << "the slot in hand before the pickup";
  Gun* next = PickUp("Rocket");
  // The slot number is the same before and after the second pickup, so only the item in the hand
  // shows that the new gun replaced the old one.
  EXPECT_EQ(player.motor->Weapon.RightItem, dusk::Ref<dusk::SceneObject>(&next->Owner()));
  EXPECT_EQ(world->UsedWeaponSlotIds, std::vector<int>({0, 0})) << "slot 4 is never listed";
}

TEST_F(HudPanelTest, GivingTheTemporaryWeaponBackReturnsToTheLastFilledSlot) {
  Arm();
  hud->WeaponAmmoBar(1)->OnPress();
  // Gives the weapon change time to finish before the pickup, which has to find slot 1 in hand.
  Frames(80);
  ASSERT_EQ(inventory->CurrentSlotId(), 1);
  PickUp("Flamer");
  EventDispatcher::TriggerEvent(Texts::EventRecoverTempWeapon);
  EXPECT_FALSE(world->IsUsingTempWeapon);
  EXPECT_EQ(inventory->CurrentSlotId(), 1);
  EXPECT_EQ(player.motor->Weapon.RightItem, dusk::Ref<dusk::SceneObject>(&second->Owner()));

  // A map that assigns its own slots can leave the slot to return to empty: the lowest filled one is taken.
  Frames(80);
  PickUp("Flamer2");
  // Slot 1 was in hand before this pickup, but the replaced list now ends in 2, a slot that Arm
  // leaves without a gun. The search therefore starts from the lowest slot and finds the gun in 0.
  world->UsedWeaponSlotIds = {0, 2};
  EventDispatcher::TriggerEvent(Texts::EventRecoverTempWeapon);
  EXPECT_EQ(inventory->CurrentSlotId(), 0);
  EXPECT_EQ(player.motor->Weapon.RightItem, dusk::Ref<dusk::SceneObject>(&gun->Owner()));
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(HudPanelTest, ALockedSlotOrTheCurrentSlotDoesNotChangeTheWeapon) {
  Arm();
  // Slot 1 still holds a gun, so the lock alone must stop the press. Arm initialised the bar while
  // the slot was owned, hence the second Init.
  UserData::SlotOwnedList = {0};
  hud->WeaponAmmoBar(1)->Init();
  EXPECT_TRUE(hud->WeaponAmmoBar(1)->IsLocked());
  hud->WeaponAmmoBar(1)->OnPress();
  hud->WeaponAmmoBar(0)->OnPress();
  EXPECT_EQ(inventory->CurrentSlotId(), 0);
  EXPECT_EQ(world->UsedWeaponSlotIds, std::vector<int>({0}));
}

TEST_F(HudPanelTest, TheInUseFrameFollowsTheSlotInHandAlsoAfterTheSlotWasReset) {
  Arm();
  AmmoBar* first = hud->WeaponAmmoBar(0);
  dusk::SceneObject& frame = w.Create("Selected", &first->GetTransform());
  // Starts hidden, so that the first check proves the bar itself switched the frame on.
  frame.SetActive(false);
  first->BackgroundRect = &frame;
  Frames(1);
  EXPECT_TRUE(frame.ActiveSelf()) << "the gun in hand from the start";
  // A player without slot 0 clears the bar; a later one holds that slot's gun from the start again.
  first->Reset();
  // No frame runs after Reset, so Reset itself has to hide the frame. An in-use state remembered
  // from before would keep it dark after the next Init.
  EXPECT_FALSE(frame.ActiveSelf());
  first->Motor = player.motor;
  first->Target = gun;
  first->Init();
  Frames(1);
  EXPECT_TRUE(frame.ActiveSelf());
  hud->WeaponAmmoBar(1)->OnPress();
  Frames(80);
  EXPECT_FALSE(frame.ActiveSelf()) << "another slot in hand";

  AmmoBar* super = hud->WeaponAmmoBar(AmmoBar::SuperFireSlot);
  dusk::SceneObject& lit = w.Create("SuperFireSelected", &super->GetTransform());
  super->BackgroundRect = &lit;
  super->Reset();
  EXPECT_FALSE(lit.ActiveSelf()) << "the super-fire slot's frame goes out too";
}

// An owned slot that this battle leaves without a gun (the sniper's map) shows no count but its empty mark; a gun in
// it shows its own count and no mark; a locked slot shows its lock, not the mark.
TEST_F(HudPanelTest, AnOwnedSlotWithoutAGunShowsItsEmptyMark) {
  Arm();
  // Slot 2 is on the fixture's owned list, but Arm gives it no gun.
  AmmoBar* empty = hud->WeaponAmmoBar(2);
  dusk::Text* count = w.Create("Ammo", &empty->GetTransform()).AddComponent<dusk::Text>();
  dusk::SceneObject& mark = w.Create("Empty", &empty->GetTransform());
  mark.SetActive(false);
  empty->TextAmmo = count;
  empty->EmptyMark = &mark;
  empty->Init();
  Frames(1);
  EXPECT_FALSE(count->Owner().ActiveSelf()) << count->GetText();
  EXPECT_TRUE(mark.ActiveSelf());
  // The bar gets its gun directly, without an inventory entry: the count and the mark follow the
  // bar's own Target.
  empty->Motor = player.motor;
  empty->Target = second;
  Frames(1);
  EXPECT_TRUE(count->Owner().ActiveSelf());
  EXPECT_FALSE(mark.ActiveSelf());
  EXPECT_EQ(count->GetText(), AmmoBar::AmmoText(second->LoadedBulletsLeft(), second->MagazineSize));
  // Taking the gun away would bring the mark back; removing slot 2 from the owned list as well
  // makes it a locked slot.
  empty->Target.Reset();
  UserData::SlotOwnedList = {0, 1};
  empty->Init();
  Frames(1);
  EXPECT_FALSE(mark.ActiveSelf()) << "a locked slot shows its lock alone";
}

TEST(HudTextsTest, AmmoAndGrenadeCounts) {
  EXPECT_EQ(AmmoBar::AmmoText(7, 30),
            "<color=#ffffff><size=36>7</size></color><color=#b9b9b9><size=28>/30</size></color>");
  // The infinity sign needs the full 99999 left; one fewer with the same maximum goes back to
  // plain numbers.
  EXPECT_EQ(GrenadeBar::AmountText(99999, 99999), "∞");
  EXPECT_EQ(GrenadeBar::AmountText(99998, 99999), "99998/99999");
  EXPECT_EQ(GrenadeBar::AmountText(2, 3), "2/3");
}

TEST(HudTextsTest, TheLevelCaptionShowsTheEndlessMapOnlyForTheLastMap) {
  // Levels count through the maps in turn: 1 to 5 are the first map, 6 to 13 the second. Past 13
  // the last map repeats its ten waves, so 13 + 25 is wave 5 and 13 + 30 is wave 10, not 0.
  GameDataManager::BigMapInfos.assign(3, BigMapInfo{});
  GameDataManager::BigMapInfos[0].WaveCount = 5;
  GameDataManager::BigMapInfos[1].WaveCount = 8;
  GameDataManager::BigMapInfos[2].WaveCount = 10;
  const std::string endless = "<size=60>" + Texts::String_Infinite() + "</size>";
  EXPECT_EQ(LevelGroupHandler::Caption(3), "1 - <size=60>3</size>");
  EXPECT_EQ(LevelGroupHandler::Caption(6), "2 - <size=60>1</size>") << "the second-to-last map is numbered";
  EXPECT_EQ(LevelGroupHandler::Caption(13 + 25), endless + " - <size=60>5</size>");
  EXPECT_EQ(LevelGroupHandler::Caption(13 + 30), endless + " - <size=60>10</size>");
  GameDataManager::BigMapInfos.clear();
}

TEST(HudTextsTest, OffScreenArrowsShrinkWithDistance) {
  struct Case {
    float distance, scale;
  };
  // The scale is 1.5 - distance / 17 with a floor of 0.5. At 17 it just reaches the floor; at 25
  // the formula alone would give about 0.03.
  const Case cases[] = {{3, 1.5f - 3.0f / 17}, {8.5f, 1.0f}, {17, 0.5f}, {25, 0.5f}};
  for (const Case& c : cases) EXPECT_NEAR(EnemyPosTipsManager::ArrowScale(c.distance), c.scale, 1e-4f) << c.distance;
}

TEST_F(HudPanelTest, TheCrosshairSpreadsPerShotUpToItsMaximumAndShrinksBack) {
  dusk::SceneObject& object = w.Create("CrossHair");
  object.SetActive(false);
  auto* hair = object.AddComponent<CrossHairHandler>();
  hair->EnlargeSpeed = 10;
  hair->ShrinkSpeed = 2;
  hair->MaxScale = 1.5f;
  dusk::Transform& part = w.Create("Dot", &object.GetTransform()).GetTransform();
  hair->ChangeScaleTransforms.push_back(&part);
  object.SetActive(true);
  Frames(1);
  // All five shots come within one frame, before any shrinking. The exact comparisons need the
  // scale to be clamped to 1.5 here and to 1.0 after shrinking, without overshoot.
  for (int i = 0; i < 5; ++i) EventDispatcher::TriggerEvent(Texts::EventDoFire);
  EXPECT_EQ(hair->CurrentScale(), 1.5f);
  EXPECT_EQ(part.LocalScale().x, 1.5f);
  Frames(100);
  EXPECT_EQ(hair->CurrentScale(), 1.0f);
  EXPECT_EQ(part.LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace duskline::test

namespace duskline::test {
namespace {

TEST_F(HudPanelTest, TheEnemyBarFollowsTheAimAndLetsGoOfAnEnemyThatIsGone) {
  dusk::SceneObject& bar = w.Create("EnemyHP");
  bar.SetActive(false);
  auto* handler = bar.AddComponent<EnemyHpHandler>();
  auto* value = w.Create("Fill", &bar.GetTransform()).AddComponent<dusk::Image>();
  handler->ImgEnemyHPValue = value;
  bar.SetActive(true);
  Body first = MakeEnemy("First", dusk::Vec3(0, 0, 10), 200);
  Body second = MakeEnemy("Second", dusk::Vec3(2, 0, 10), 200);
  // Lowered from 200, so that the expected fill differs from a full bar's.
  first.health->Health = 50;

  EventDispatcher::TriggerEvent(Texts::EventOnEnterAim, first.motor);
  Frames(1);
  EXPECT_EQ(handler->Target(), first.motor);
  EXPECT_NEAR(value->FillAmount(), first.actor->HealthFraction(), 1e-6f);
  EventDispatcher::TriggerEvent(Texts::EventOnEnterAim, second.motor);
  // Checked without a frame or an exit event in between: the enter event alone moves the bar to
  // the new enemy.
  EXPECT_EQ(handler->Target(), second.motor) << "aiming at another enemy switches the bar";

  // No exit event is sent for the destroyed enemy, so the handler has to notice the loss in its
  // own update.
  dusk::Destroy(*second.object);
  Frames(2);
  EXPECT_EQ(handler->Target(), nullptr);
  EXPECT_TRUE(faults.empty()) << faults.front();

  world->IsCarrierMode = true;
  // The first enemy is still alive and the bar has no target, so only carrier mode can keep this
  // event from setting one.
  EventDispatcher::TriggerEvent(Texts::EventOnEnterAim, first.motor);
  EXPECT_EQ(handler->Target(), nullptr) << "carrier mode leaves the bar alone";
  world->IsCarrierMode = false;
}

}  // namespace
}  // namespace duskline::test
