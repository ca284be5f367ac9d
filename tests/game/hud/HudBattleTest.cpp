// The battle HUD over a battle on the shipped Main Street: what the battle hands the HUD when it spawns the player.

#include "../battle/BattleFixture.h"
#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterMotor.h"
#include "game/hud/BattleHUDPanel.h"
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
}

}  // namespace
}  // namespace duskline::test
