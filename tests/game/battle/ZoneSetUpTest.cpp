// The anchor template's zones and points, a map that cannot be played, and the zone look-ups.

#include <functional>

#include "BattleFixture.h"
#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/ScenePointHandler.h"
#include "game/characters/Actor.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/TextsPaths.h"
#include "game/data/UserData.h"
#include "game/weapons/CharacterInventory.h"

namespace duskline::test {
namespace {

using ZoneSetUp = BattleFixture;

// A plain global, since the listener is registered as a bare function pointer and can capture
// nothing. It counts only broadcasts of false, so it has to be set back to 0 before each
// measurement.
int masksDown = 0;
void CountMask(bool show) { masksDown += show ? 0 : 1; }

/// An anchor root with zones of those names, each holding points of those names, read by its point handler.
dusk::SceneObject& Anchors(dusk::World& w, const std::vector<std::pair<std::string, std::vector<std::string>>>& zones) {
  // The whole tree is built before the handler component is added: the tests read its result
  // straight after this returns, without running a frame, so points created later would be missing
  // from it.
  dusk::SceneObject& root = w.Create("Anchors");
  for (const auto& [zone, points] : zones) {
    dusk::SceneObject& z = w.Create(zone, &root.GetTransform());
    float x = 0;
    // Points stand one unit apart along x, starting again from 0 in each zone, so no two points of
    // a zone coincide.
    for (const std::string& point : points) w.Create(point, &z.GetTransform()).GetTransform().SetPosition({x++, 0, 0});
  }
  root.AddComponent<ScenePointHandler>();
  return root;
}

// An empty reference becomes "-", so a lost point shows up as a mismatch in the compared lists
// instead of being dereferenced.
std::vector<std::string> Names(const std::vector<dusk::Ref<dusk::Transform>>& points) {
  std::vector<std::string> out;
  for (const auto& p : points) out.push_back(p ? p->Owner().Name() : "-");
  return out;
}

// The zones are created as A10, A2, A1 and must come out as 1, 2, 10. Sorting the names as text
// would put A10 before A2, which the checks on the second and third entries would catch.
TEST_F(ZoneSetUp, ThePointHandlerSortsZonesByNumberAndClassifiesPointsByName) {
  dusk::SceneObject& root =
      Anchors(w, {{"A10", {"100"}}, {"A2", {"101"}}, {"A1", {"100", "101", "102", "99", "2", "13", "1ab", "1000"}}});
  const ScenePointHandler& handler = *root.GetComponent<ScenePointHandler>();
  ASSERT_TRUE(handler.Error.empty());
  ASSERT_EQ(handler.Datas.Infos.size(), 3u);
  const ZoneTemplateInfo& a1 = handler.Datas.Infos[0];
  EXPECT_EQ(a1.SpawnPoint->Owner().Name(), "100");
  EXPECT_EQ(a1.ExitPoint->Owner().Name(), "99");
  // The boundary names matter here: "1ab" counts as cover although it is no number, while "13" and
  // "1000" also start with 1 but go to the enemy points. Both lists keep the order in which the
  // points were created.
  EXPECT_EQ(Names(a1.CoverPoints), (std::vector<std::string>{"101", "102", "1ab"}));
  EXPECT_EQ(Names(a1.EnemyPoints), (std::vector<std::string>{"2", "13", "1000"}));
  EXPECT_FALSE(a1.SpawnPoint->Owner().ActiveSelf());                                        // markers only
  EXPECT_EQ(Names(handler.Datas.Infos[1].CoverPoints), (std::vector<std::string>{"101"}));  // A2
  EXPECT_EQ(handler.Datas.Infos[2].SpawnPoint->Owner().Name(), "100");                      // A10
  // A10 holds only its spawn point. A zone without an exit leaves the reference empty and is no
  // error, as the empty Error above shows.
  EXPECT_FALSE(handler.Datas.Infos[2].ExitPoint);

  // One badly named zone discards the whole result, the well-named A1 included, and the error
  // names the culprit.
  dusk::SceneObject& bad = Anchors(w, {{"A1", {"101"}}, {"Zone2", {"101"}}});
  EXPECT_NE(bad.GetComponent<ScenePointHandler>()->Error.find("Zone2"), std::string::npos);
  EXPECT_TRUE(bad.GetComponent<ScenePointHandler>()->Datas.Infos.empty());
}

// Each broken map is logged and torn down, the mask comes down and the menu is back; the next good map plays.
TEST_F(ZoneSetUp, AMapThatCannotBePlayedGoesBackToTheMenuWithTheMaskDown) {
  // `arrange` spoils one thing after the scene is loaded and before Play; `logged` is a fragment
  // that at least one error line must contain.
  struct Case {
    const char* name;
    const char* logged;
    std::function<void(GameWorld&, dusk::World&)> arrange;
    int subLevel = 0;
  };
  BigMapInfo lost = *map;
  lost.SceneAnchorPath = "Maps/Nowhere/Anchors";
  // With 5 zones the valid indices are 0 to 4, so sub-level 5 is the first one out of range. The
  // cases that build their own anchors put them in the world beforehand, and Play works with that
  // root.
  const std::vector<Case> cases = {
      {"zone index past the zones", "is not among its 5 zones", [](GameWorld&, dusk::World&) {}, 5},
      {"zone without cover", "has no cover point",
       [](GameWorld& world, dusk::World& w) {
         world.AnchorInfo = &Anchors(w, {{"A1", {"100", "1", "2"}}});
       }},
      {"zone without spawn or cover", "neither a spawn point nor a cover point",
       [](GameWorld& world, dusk::World& w) {
         // Point "1" is an enemy point, so this zone has neither place for the player. The case
         // above keeps its spawn point "100" and therefore fails with the other message.
         world.AnchorInfo = &Anchors(w, {{"A1", {"1"}}});
       }},
      {"badly named zone", "not named A<number>",
       [](GameWorld& world, dusk::World& w) {
         world.AnchorInfo = &Anchors(w, {{"First", {"100", "101"}}});
       }},
      {"unknown player", "player actor 9999 has no record",
       [](GameWorld&, dusk::World&) { UserData::SelectedActorId = 9999; }},
      {"missing anchor template", "anchor template \"Maps/Nowhere/Anchors\" is missing",
       [](GameWorld&, dusk::World&) {}},
  };
  EventDispatcher::AddEventListener(Texts::EventShowLoading, EventListener(&CountMask));
  const int savedActor = UserData::SelectedActorId;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = dusk::SceneLoader::LoadNow("Maps/MainStreet/MainStreet", true);
    ASSERT_NE(scene, nullptr);
    c.arrange(*world, w);
    // Cleared after `arrange`, so the expected message has to come from Play itself and not from
    // preparing the case.
    errors.clear();
    masksDown = 0;
    menu->CurrentSubLevel = c.subLevel;
    // The case is picked by its name, so renaming it in the table without changing this string
    // would play the good map instead.
    const bool missingAnchors = std::string(c.name) == "missing anchor template";
    EXPECT_FALSE(world->Play(missingAnchors ? lost : *map, false));
    // The selected actor is static data that the unknown-player case sets to 9999; without this,
    // the cases after it would fail for the wrong reason.
    UserData::SelectedActorId = savedActor;
    EXPECT_EQ(menu->state, GameState::Ready);
    // Exactly one: the mask must neither stay up nor be lowered twice on the way back to the menu.
    EXPECT_EQ(masksDown, 1);
    EXPECT_FALSE(world->CurrentPlayer);
    EXPECT_FALSE(world->enemySpawner);
    EXPECT_FALSE(world->PlayStarted());
    EXPECT_FALSE(world->IsRunning);
    EXPECT_TRUE(world->Anchors.empty());
    bool found = false;
    for (const std::string& e : errors) found = found || e.find(c.logged) != std::string::npos;
    EXPECT_TRUE(found) << (errors.empty() ? std::string("nothing logged") : errors.front());
    // The anchor root is removed along with the scene, and the frames that follow let the
    // destruction finish, so the next case does not start with this one's zones.
    if (dusk::SceneObject* anchors = world->AnchorInfo.Get()) dusk::Destroy(*anchors);
    dusk::SceneLoader::Unload(*scene);
    Frames(2);
  }
  EventDispatcher::RemoveEventListener(Texts::EventShowLoading, EventListener(&CountMask));
  EXPECT_TRUE(StartMainStreet());
  EXPECT_EQ(menu->state, GameState::Playing);
}

TEST_F(ZoneSetUp, TheSetUpReadsTheWeaponsOfSlotsTheBattleMayFillLater) {
  // Slot 2 holds the Thresher but is not owned: the battle leaves it empty, and fills it at a wave's clear should the
  // slot be bought or lent meanwhile. Its weapon is read with the map, not then, in the middle of the fight.
  UserData::SlotOwnedList = {0};
  UserData::CharacterInventorys = {};
  UserData::CharacterInventorys[0] = 1001;
  UserData::CharacterInventorys[2] = 1012;
  // Checked before the battle starts because its prefab name is needed below to build the
  // template's path.
  const WeaponInfo* thresher = GameDataManager::FindWeaponInfo(1012);
  ASSERT_NE(thresher, nullptr);
  ASSERT_TRUE(StartMainStreet());
  ASSERT_NE(world->CurrentPlayer.Get(), nullptr);
  EXPECT_EQ(world->CurrentPlayer->Inventory->GetSlot(2), nullptr);
  // Read already: reading it again builds no object.
  const size_t objects = dusk::World::Get().ObjectCount();
  EXPECT_TRUE(dusk::Template::Load(std::string(Texts::WeaponPath) + thresher->PrefabName));
  EXPECT_EQ(dusk::World::Get().ObjectCount(), objects);
  // Inventory and owned slots are static and outlive the test, so both are emptied again for
  // whatever runs next.
  UserData::CharacterInventorys = {};
  UserData::SlotOwnedList = {};
}

TEST_F(ZoneSetUp, LookUpsOfAZoneWithoutTheirPointsGiveNone) {
  ASSERT_TRUE(StartMainStreet());
  EXPECT_EQ(world->GetRandomAnchorIdFromOutSurvivalArea(), "");
  // With a single entry the random pick has only one possible result, 4, so the check does not
  // depend on the draw.
  world->AnchorsOutSurvivalArea["4"] = world->Anchors["4"];
  EXPECT_EQ(world->GetRandomAnchorIdFromOutSurvivalArea(), "4");
  EXPECT_NE(world->GetRandomEnemySpawnPoint(), nullptr);
  world->CurrentTemplateInfo.EnemyPoints.clear();
  EXPECT_EQ(world->GetRandomEnemySpawnPoint(), nullptr);

  // Only the player gets a free cover, and a taken one is passed over.
  Actor& player = *world->CurrentPlayer;
  // Despite the variable's name this is an ally: with the player as master, SpawnActor returns the
  // actor at once, whereas an enemy summon is queued and returns null.
  Actor* enemy = world->SpawnActor(&player, 101, dusk::Vec3(0, 0, 5), dusk::kIdentity, false);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(world->GetFreeCover(*enemy, false), nullptr);
  Cover* cover = world->GetPlayerCover(0);
  ASSERT_NE(cover, nullptr);
  // Registering the other actor occupies the cover that the player would get. The null that
  // follows means the zone has no other free one to offer.
  cover->RegisterUser(enemy, cover->GetTransform().Position());
  EXPECT_EQ(world->GetFreeCover(player, true), nullptr);
}

}  // namespace
}  // namespace duskline::test
