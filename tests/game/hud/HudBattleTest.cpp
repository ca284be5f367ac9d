// The battle HUD over a battle on the shipped Main Street: what the battle hands the HUD when it spawns the player.

#include "../battle/BattleFixture.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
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

TEST_F(HudBattleTest, AGrenadeInHandShowsTheCancelMarkInPlaceOfTheIcon) {
  ASSERT_TRUE(StartMainStreet());
  CharacterMotor& motor = *world->CurrentPlayer->Motor();
  GrenadeBar& grenades = *hud->GrenadeBar;
  ASSERT_TRUE(grenades.Icon && grenades.ImgCancel);
  auto iconDrawn = [&] { return grenades.Icon->Enabled() && grenades.Icon->Owner().ActiveInHierarchy(); };
  auto cancelShown = [&] { return grenades.ImgCancel->ActiveInHierarchy(); };
  for (int i = 0; i < 900 && !motor.IsInCover(); ++i) Frames(1);  // the run to the first cover
  ASSERT_TRUE(motor.IsInCover());
  EXPECT_TRUE(iconDrawn());
  EXPECT_FALSE(cancelShown());

  CharacterGrenade* held = world->CurrentPlayer->GrenadeController.Get();
  ASSERT_TRUE(held);
  held->RemainCount = held->MaxCount;
  dusk::PointerEvent tap;
  grenades.OnPointerDown(tap);  // the first tap takes a grenade out
  grenades.OnPointerUp(tap);
  for (int i = 0; i < 120 && !motor.HasGrenadeInHand(); ++i) Frames(1);
  ASSERT_TRUE(motor.HasGrenadeInHand());
  Frames(3);  // and it stays so while the grenade is held
  EXPECT_TRUE(cancelShown());
  EXPECT_FALSE(iconDrawn()) << "the icon does not come back under the cancel mark";

  grenades.OnPointerDown(tap);  // the second tap puts it away
  grenades.OnPointerUp(tap);
  for (int i = 0; i < 120 && motor.HasGrenadeInHand(); ++i) Frames(1);
  ASSERT_FALSE(motor.HasGrenadeInHand());
  Frames(1);
  EXPECT_TRUE(iconDrawn());
  EXPECT_FALSE(cancelShown());
}

}  // namespace
}  // namespace duskline::test
