// Gun numbers from the shipped weapon rows and their level lists, the loading rules and the one-time set-up.

#include <gtest/gtest.h>

#include "WeaponsFixture.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/data/WeaponInfo.h"
#include "game/meta/GameMenu.h"
#include "game/weapons/Gun.h"
#include "game/weapons/LaserScope.h"

namespace duskline::test {
namespace {

// Each test writes a saved weapon level, and sometimes a player level, into the static user data,
// builds a gun for a weapon id and calls Init without a motor. It then compares the gun with the
// static weapon tables. Init computes the attack into the weapon record that guns of one id share,
// while the magazine count lives on the gun itself. Saved levels and edits to the tables must
// therefore be in place before Init runs.
class GunStats : public WeaponsFixture {
 protected:
  /// A gun object with a muzzle "Aim" and a shell point nested one level down.
  Gun& MakeGun(int weaponId) {
    // The gun comes back before Init, so a test can still change its fields, its children or the
    // saved level.
    dusk::SceneObject& o = Make("gun");
    Make("Aim", {0, 0, 0.5f}, &o.GetTransform());
    dusk::SceneObject& body = Make("body", {}, &o.GetTransform());
    Make("Shell", {}, &body.GetTransform());
    // Added before the gun, which collects its listeners when it is made. The field follows the
    // latest gun, so a test with two guns can count events only for the second.
    probe = o.AddComponent<GunListenerProbe>();
    Gun* gun = o.AddComponent<Gun>();
    gun->WeaponId = weaponId;
    return *gun;
  }
  GunListenerProbe* probe = nullptr;
};

TEST_F(GunStats, LevelRecordSetsAttackMagazineAndSpreadOfTheSharedRecord) {
  // Level index 4 of the pistol: the table's fifth level record.
  UserData::WeaponLevelDic[1001] = 4;
  // Player level 9 counts as 10 in the growth formula, hence the tens below.
  UserData::AdditionalLevel = 9;
  const WeaponLevelInfo& level = GameDataManager::WeaponLevelInfos[1001][4];
  const WeaponInfo& record = *GameDataManager::WeaponInfoDic[1001];
  const int section = StaticDatas::EnemyHPLevelSection;

  Gun& gun = MakeGun(1001);
  gun.Init(nullptr);

  // Integer division rounded up: a section of 5 gives 14 / 5 = 2, a section of 10 gives 19 / 10 =
  // 1.
  const long long steps = (10 + section - 1) / section;  // ceil(10 / section)
  EXPECT_EQ(record.Attack, level.Attack + steps * 10 * record.LevelAttackGrow);
  EXPECT_EQ(record.MagazineSize, level.Ammo);
  EXPECT_EQ(gun.MagazineSize, level.Ammo);
  EXPECT_EQ(gun.LoadedBullets, level.Ammo);
  EXPECT_FLOAT_EQ(gun.Error, record.BallisticOffset);
  EXPECT_FLOAT_EQ(gun.defaultReloadSpeed, level.Reload);
  // Compares addresses: the gun points at the table's own entry, not at a copy.
  EXPECT_EQ(gun.weaponLevelInfo, &level);
  ASSERT_TRUE(gun.Aim);
  EXPECT_EQ(gun.Aim->Owner().Name(), "Aim");
  ASSERT_TRUE(gun.ShellPoint);
  EXPECT_EQ(gun.ShellPoint->Owner().Name(), "Shell");
}

TEST_F(GunStats, AttackGrowsBySectionsOfThePlayerLevel) {
  // Level attack 40, section 5, player level 9, growth 3: 40 + ceil(10 / 5) x 10 x 3.
  const int savedSection = StaticDatas::EnemyHPLevelSection;
  // The section is a static that outlives this test, so the old value is put back at the end.
  StaticDatas::EnemyHPLevelSection = 5;
  UserData::AdditionalLevel = 9;
  // No saved level is set here, so the test relies on weapon 1001 resolving to entry 0, the one
  // edited.
  GameDataManager::WeaponLevelInfos[1001][0].Attack = 40;
  GameDataManager::WeaponInfoDic[1001]->LevelAttackGrow = 3;
  MakeGun(1001).Init(nullptr);
  EXPECT_EQ(GameDataManager::WeaponInfoDic[1001]->Attack, 100);

  // A remote configuration's section of 0 counts as 1 instead of dividing by zero.
  StaticDatas::EnemyHPLevelSection = 0;
  MakeGun(1001).Init(nullptr);
  // 340, not 400: the second Init starts again from the level's 40 and does not add to the 100
  // already in the shared record.
  EXPECT_EQ(GameDataManager::WeaponInfoDic[1001]->Attack, 40 + 10 * 10 * 3);
  StaticDatas::EnemyHPLevelSection = savedSection;
}

TEST_F(GunStats, SavedLevelBeyondTheListTakesTheLastLevel) {
  const auto& levels = GameDataManager::WeaponLevelInfos[1023];
  UserData::WeaponLevelDic[1023] = static_cast<int>(levels.size()) + 50;
  Gun& gun = MakeGun(1023);
  gun.Init(nullptr);
  EXPECT_EQ(gun.weaponLevelInfo, &levels.back());

  // The lower end is clamped too: a negative index takes the first level.
  UserData::WeaponLevelDic[1023] = -3;
  Gun& other = MakeGun(1023);
  other.Init(nullptr);
  EXPECT_EQ(other.weaponLevelInfo, &levels.front());
}

TEST_F(GunStats, AWeaponOnTrialUsesItsTopLevelAndOthersTheirSavedOne) {
  const auto& levels = GameDataManager::WeaponLevelInfos[1023];
  // With a single level, first and last would be the same entry and the checks below could not
  // tell them apart.
  ASSERT_GT(levels.size(), 1u);
  UserData::WeaponLevelDic[1023] = 0;
  UserData::WeaponLevelDic[1001] = 0;
  GameMenu* menu = Make("menu").AddComponent<GameMenu>();
  menu->IsChooseTrialWeapon = true;
  menu->ShowingWeaponCanTrialId = 1023;
  Gun& trial = MakeGun(1023);
  trial.Init(nullptr);
  EXPECT_EQ(trial.weaponLevelInfo, &levels.back());
  // The menu is still choosing a trial weapon here, so only the differing id keeps this gun on its
  // saved level.
  Gun& owned = MakeGun(1001);
  owned.Init(nullptr);
  EXPECT_EQ(owned.weaponLevelInfo, &GameDataManager::WeaponLevelInfos[1001].front());
}

TEST_F(GunStats, MuzzleIsFoundWhileTheGunIsStillHidden) {
  // A slot hides a new gun before setting it up; a hidden muzzle below it is not the muzzle.
  Gun& gun = MakeGun(1001);
  dusk::SceneObject* spare = world.Find("Aim");
  ASSERT_NE(spare, nullptr);
  // Hides the parent only. The muzzle's own active flag stays on, and that flag decides whether
  // Init accepts it.
  gun.Owner().SetActive(false);
  gun.Init(nullptr);
  ASSERT_TRUE(gun.Aim);
  EXPECT_EQ(&gun.Aim->Owner(), spare);

  Gun& other = MakeGun(1001);
  other.GetTransform().Find("Aim")->Owner().SetActive(false);
  other.Init(nullptr);
  EXPECT_FALSE(other.Aim);
}

TEST_F(GunStats, UnknownWeaponKeepsTheTemplateNumbers) {
  Gun& gun = MakeGun(987654);
  // Set before Init, so a value of 7 afterwards shows that Init left it alone.
  gun.MagazineSize = 7;
  gun.LoadedBullets = 7;
  gun.Init(nullptr);
  EXPECT_EQ(gun.WeaponInfo(), nullptr);
  EXPECT_EQ(gun.weaponLevelInfo, nullptr);
  EXPECT_EQ(gun.MagazineSize, 7);
  EXPECT_TRUE(Logged("987654"));
}

TEST_F(GunStats, LoadingABulletAndAMagazine) {
  Gun& gun = MakeGun(1001);
  gun.Init(nullptr);
  const int full = gun.MagazineSize;

  // One short of full, so a single bullet raises both the load event and the fully loaded event.
  gun.LoadedBullets = full - 1;
  EXPECT_TRUE(gun.LoadBullet());
  EXPECT_EQ(probe->bulletLoad, 1);
  EXPECT_EQ(probe->fullyLoaded, 1);
  EXPECT_FALSE(gun.LoadBullet());
  EXPECT_EQ(probe->bulletLoad, 1);

  EXPECT_FALSE(gun.LoadMagazine());  // full: no listener hears anything
  EXPECT_EQ(probe->fullyLoaded, 1);
  gun.LoadedBullets = 0;
  EXPECT_TRUE(gun.LoadMagazine());
  EXPECT_EQ(gun.LoadedBullets, full);
  EXPECT_EQ(probe->fullyLoaded, 2);
}

TEST_F(GunStats, SecondInitRefillsOnlyAfterAnUnload) {
  Gun& gun = MakeGun(1001);
  gun.Init(nullptr);
  gun.LoadedBullets = 2;
  // Still initialised, so the two remaining bullets stay; a refill here would give free
  // ammunition.
  gun.Init(nullptr);
  EXPECT_EQ(gun.LoadedBullets, 2);
  gun.OnUnload();
  EXPECT_FALSE(gun.inited);
  gun.Init(nullptr);
  EXPECT_EQ(gun.LoadedBullets, gun.MagazineSize);
}

/// Counts the refreshes the bus asks for.
class CountingGun : public Gun {
 public:
  int refreshes = 0;
  // Counts, then runs the real refresh, so the gun still gets its numbers.
  void RefreshData() override {
    ++refreshes;
    Gun::RefreshData();
  }
  static void Describe(dusk::Schema<CountingGun>& s) { s.Inherit<Gun>(); }
};

TEST_F(GunStats, ReInitHoldsOneSubscriptionAndADestroyedGunNone) {
  dusk::SceneObject& o = Make("gun");
  CountingGun& gun = *o.AddComponent<CountingGun>();
  gun.WeaponId = 1001;
  for (int i = 0; i < 3; ++i) gun.Init(nullptr);  // each Init refreshes once itself
  ASSERT_EQ(gun.refreshes, 3);
  EventDispatcher::TriggerEvent(Texts::EventRefreshWeaponData);
  // One event adds one refresh, 3 to 4. A subscription left over from each Init would make it 6.
  EXPECT_EQ(gun.refreshes, 4);
  dusk::Destroy(o);
  // Steps a frame so the destruction has taken effect before the event is sent. From here the gun
  // reference must not be used, which is why the log is checked instead of the counter.
  Frames(1);
  EventDispatcher::TriggerEvent(Texts::EventRefreshWeaponData);  // nothing left to call
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(GunStats, LaserGunKeepsItsExtraBeamsWhenTheLevelDrops) {
  // The laser weapon gains a chain beam every 30 levels.
  dusk::SceneObject& beamTemplate = world.CreatePrototype("beam");
  beamTemplate.AddComponent<LaserScope>();
  const auto& levels = GameDataManager::WeaponLevelInfos[1051];
  // Walks to the first level with at least three beams, or stops at the last level; the assertion
  // after it then demands exactly three.
  int high = 0;
  while (high + 1 < static_cast<int>(levels.size()) && levels[static_cast<size_t>(high)].LaserCount < 3) ++high;
  ASSERT_EQ(levels[static_cast<size_t>(high)].LaserCount, 3);

  Gun& gun = MakeGun(1051);
  gun.IsLaserBullet = true;
  gun.LaserBllet = dusk::Asset<dusk::Template>(std::make_shared<dusk::Template>("beam", beamTemplate), "beam");
  UserData::WeaponLevelDic[1051] = high;
  gun.Init(nullptr);
  ASSERT_EQ(gun.subLasers.size(), 3u);
  ASSERT_EQ(gun.subLaserScopes.size(), 3u);
  for (const auto& scopes : gun.subLaserScopes) {
    ASSERT_EQ(scopes.size(), 1u);
    EXPECT_FALSE(scopes[0]->CheckRayCast);
  }
  EXPECT_EQ(gun.subLasers[0]->Layer(), Layers::PlayerBulletLayer);

  // Back to a level with fewer beams, without an unload: the beams already made are kept, so their
  // number does not shrink.
  UserData::WeaponLevelDic[1051] = 0;
  gun.Init(nullptr);
  EXPECT_EQ(gun.subLasers.size(), 3u);
}

}  // namespace
}  // namespace duskline::test
