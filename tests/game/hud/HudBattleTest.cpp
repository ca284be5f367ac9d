// The battle HUD over a battle on the shipped Main Street: what the battle hands the HUD when it spawns the player.

#include "../battle/BattleFixture.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ai/tasks/EnemyTips.h"
#include "game/battle/BattleManager.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/hud/EnemyWarnings.h"
#include "game/hud/GrenadeBar.h"
#include "game/weapons/CharacterGrenade.h"

namespace duskline::test {
namespace {

class HudBattleTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    UserData::LoadUserData();  // a new profile: its default weapons and throwable
    dusk::Asset<dusk::Template> screen = dusk::Template::Load("UI/Battle/BattleHUD");
    ASSERT_TRUE(screen);
    dusk::SceneObject& object = screen->Instantiate(dusk::Vec3(0.0f), dusk::kIdentity);
    w.KeepAcrossLoads(object);
    hud = BattleHUDPanel::Instance();
    ASSERT_NE(hud, nullptr);
  }
  BattleHUDPanel* hud = nullptr;
};

TEST_F(HudBattleTest, TheSpawnedPlayerDrivesTheGrenadeButton) {
  ASSERT_TRUE(StartMainStreet());
  Actor& player = *world->CurrentPlayer;
  GrenadeBar* grenades = hud->GrenadeBar.Get();
  ASSERT_NE(grenades, nullptr);
  EXPECT_EQ(grenades->Motor.Get(), player.Motor());
  CharacterGrenade* controller = player.GrenadeController.Get();
  ASSERT_NE(controller, nullptr);
  ASSERT_GT(controller->MaxCount, 1);
  controller->RemainCount = controller->MaxCount - 1;
  Frames(1);
  ASSERT_NE(grenades->TextAmount.Get(), nullptr);
  EXPECT_EQ(grenades->TextAmount->GetText(), GrenadeBar::AmountText(controller->MaxCount - 1, controller->MaxCount));
  ASSERT_NE(grenades->Icon.Get(), nullptr);
  EXPECT_EQ(grenades->Icon->GetColor().a, 1.0f);
  controller->RemainCount = 0;  // the button greys out with none left, and comes back with the next one
  Frames(1);
  EXPECT_LT(grenades->Icon->GetColor().a, 1.0f);
  controller->RemainCount = 1;
  Frames(1);
  EXPECT_EQ(grenades->Icon->GetColor().a, 1.0f);
}

// A marker comes out of the pool as a root canvas, which fits itself to the screen; under the HUD it must keep
// its own small rectangle, or the countdown ring stretched over it covers the whole screen.
TEST_F(HudBattleTest, AnEnemyMarkerKeepsItsOwnSizeUnderTheHud) {
  BattleManager battle;
  BattleManager::Current = &battle;
  ASSERT_TRUE(StartMainStreet());
  Actor* enemy = world->SpawnActor(world->CurrentPlayer.Get(), 101, dusk::Vec3(0, 0, 8), dusk::kIdentity, false);
  ASSERT_NE(enemy, nullptr);
  EnemyInViewWarning* warnings = hud->Owner().GetComponentInChildren<EnemyInViewWarning>(true);
  ASSERT_NE(warnings, nullptr);
  for (int round = 0; round < 2; ++round) {  // the second time the pool hands the same marker back
    EventDispatcher::TriggerEvent(Texts::EventHighDamageEnemyAimTarget,
                                  EnemyHighTipParm(enemy, 0.5f, EnemyHighTipType::DependOnWeapon));
    EventDispatcher::TriggerEvent(Texts::EventNormalEnemyAimTarget, enemy, 0.5f);
    Frames(2);
    dusk::Ref<EnemyInViewPosTips>* high = warnings->HighTipsDic.Find(enemy->UniqueId);
    dusk::Ref<EnemyInViewPosItem>* normal = warnings->NormalTipsDic.Find(enemy->UniqueId);
    ASSERT_TRUE(high && high->Get() && normal && normal->Get());
    const dusk::RectTransform* ring = (*high)->ImgTimerProgress->Owner().GetComponent<dusk::RectTransform>();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->Size(), dusk::Vec2(140, 140));
    EXPECT_EQ((*normal)->Owner().GetComponent<dusk::RectTransform>()->Size(), dusk::Vec2(120, 120));
    Frames(40);  // both lives end and the markers go back to the pool
  }
  EXPECT_TRUE(errors.empty());
  BattleManager::Current = nullptr;
}

}  // namespace
}  // namespace duskline::test
