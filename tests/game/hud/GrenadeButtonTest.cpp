// The grenade button over a battle on the shipped Main Street: while a grenade is in hand the cancel mark stands in
// place of the icon, and the icon comes back once the grenade is put away.

#include "../battle/BattleFixture.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "game/characters/CharacterMotor.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/hud/GrenadeBar.h"
#include "game/weapons/CharacterGrenade.h"

namespace duskline::test {
namespace {

class GrenadeButtonTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    UserData::LoadUserData();
    dusk::Asset<dusk::Template> screen = dusk::Template::Load("UI/Battle/BattleHUD");
    ASSERT_TRUE(screen);
    w.KeepAcrossLoads(screen->Instantiate(dusk::Vec3(0.0f), dusk::kIdentity));
    hud = BattleHUDPanel::Instance();
    ASSERT_NE(hud, nullptr);
  }
  BattleHUDPanel* hud = nullptr;
};

TEST_F(GrenadeButtonTest, AGrenadeInHandShowsTheCancelMarkInPlaceOfTheIcon) {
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
