// A battle on the shipped Main Street: its start, its five zones one after another, and its end.

#include <memory>

#include "BattleFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/BalloonHandler.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/ScenePointHandler.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/core/GameHelper.h"
#include "game/data/BuffData.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/hud/ThirdPersonCamera.h"

namespace duskline::test {
namespace {

using MainStreetBattle = BattleFixture;

/// The point of that name in zone `zone` (from 1) of the anchor object.
dusk::Transform* Point(const GameWorld& world, int zone, const std::string& name) {
  dusk::SceneObject* zoneObject = world.AnchorInfo->FindChild("A" + std::to_string(zone));
  dusk::SceneObject* point = zoneObject ? zoneObject->FindChild(name) : nullptr;
  return point ? &point->GetTransform() : nullptr;
}

void ExpectNear(dusk::Vec3 a, dusk::Vec3 b, float tolerance = 0.01f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(MainStreetBattle, StartsWithThePlayerAtTheSpawnPointAndItsFirstCoverLinked) {
  ASSERT_TRUE(StartMainStreet());
  ASSERT_EQ(world->zoneTemplateInfos.size(), 5u);
  Actor* player = world->CurrentPlayer.Get();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->Owner().CompareTag("Player"));
  EXPECT_FALSE(player->IsShowAvatar);
  ExpectNear(player->GetTransform().Position(), Point(*world, 1, "100")->Position());
  EXPECT_TRUE(player->IsMoveToNextCover);

  // The zone's cover point, first of the cover-point names, is linked to the barricade's cover volume, the nearest
  // cover; the points of the zone's blocks follow it, and the player only ever takes the first.
  ASSERT_GT(world->PlayerCovers.size(), 1u);
  EXPECT_EQ(world->PlayerCovers[0].Get(), Point(*world, 1, "101"));
  Cover* cover = world->GetPlayerCover(0);
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->Owner().Parent()->Name(), "Zone 1 Barricade");
  EXPECT_EQ(world->NextAreaTargetCover.Get(), cover);
  EXPECT_FALSE(world->NextAreaTargetUsed);
  EXPECT_EQ(world->GetPlayerCover(-1), nullptr);
  EXPECT_EQ(world->GetFreeCover(*player, false), cover);

  // Every point of the zone by name; an unknown name stands at the world itself.
  for (const char* name : {"100", "101", "1", "2", "3", "4", "5", "6", "99"})
    EXPECT_EQ(&world->GetAnchorById(name), Point(*world, 1, name)) << name;
  EXPECT_EQ(&world->GetAnchorById("7"), &world->GetTransform());

  ASSERT_NE(world->CurrentCamera.Get(), nullptr);
  EXPECT_EQ(world->CurrentCamera->Target.Get(), player->Motor());
  EXPECT_NE(world->MainCamera(), nullptr);
  EXPECT_TRUE(world->enemySpawner);
  EXPECT_TRUE(world->PlayStarted());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainStreetBattle, ZombiesHaveTheirVoicesAndActorsTheSharedLooks) {
  ASSERT_EQ(world->ZombieSounds.size(), 8u);
  for (const std::string& path : world->ZombieSounds) EXPECT_TRUE(dusk::Asset<dusk::AudioClip>::Load(path)) << path;

  ASSERT_TRUE(StartMainStreet());
  ASSERT_TRUE(world->TransparentMaterial && world->FrozenMaterial && world->HologramMaterial);
  Actor* zombie =
      world->enemySpawner->AddEnemyToWorld(201, "1", dusk::Vec3(0, 0, 8), dusk::kIdentity, dusk::kIdentity, nullptr, 0);
  ASSERT_NE(zombie, nullptr);
  ASSERT_FALSE(zombie->Renderers.empty());
  zombie->EnterTransparentMat();
  for (const auto& ref : zombie->Renderers) {
    ASSERT_TRUE(ref);
    for (const auto& material : ref->SharedMaterials()) {
      ASSERT_NE(material, nullptr);
      EXPECT_EQ(material->name, world->TransparentMaterial->name);
    }
  }
  zombie->ExitTransparentMat();
  for (const auto& ref : zombie->Renderers)
    for (const auto& material : ref->SharedMaterials()) EXPECT_NE(material, nullptr);
}

// Frozen, a zombie wears the ice overlay over its own materials with its rim lit: the shield's glow slot of a body
// with one material is where the overlay stands, and switching that glow off dimmed the ice to a flat wash.
TEST_F(MainStreetBattle, AFrozenZombieWearsTheIceOverlayWithItsRimLit) {
  ASSERT_TRUE(StartMainStreet());
  Actor* zombie =
      world->enemySpawner->AddEnemyToWorld(201, "1", dusk::Vec3(0, 0, 8), dusk::kIdentity, dusk::kIdentity, nullptr, 0);
  ASSERT_NE(zombie, nullptr);
  const BuffData* freeze = GameDataManager::FindBuffData(20044);
  ASSERT_TRUE(freeze);
  zombie->ActorBuffManager->AddBuff(*freeze, nullptr, Hit{}, nullptr);
  ASSERT_TRUE(zombie->IsFrozen());
  int overlays = 0;
  for (const auto& ref : zombie->Renderers) {
    ASSERT_TRUE(ref);
    const auto& materials = ref->SharedMaterials();
    ASSERT_FALSE(materials.empty());
    if (materials.back()->name != world->FrozenMaterial->name) continue;
    ++overlays;
    EXPECT_EQ(materials.back()->GetFloat("_Glow"), world->FrozenMaterial->GetFloat("_Glow"));
  }
  EXPECT_GT(overlays, 0);
}

TEST_F(MainStreetBattle, ACarrierDropsInOverTheSpawnPointWhateverTheFlightHeightOfTheBodysRecord) {
  ASSERT_TRUE(StartMainStreet());
  const ActorInfo* record = GameDataManager::FindActorInfo(221);
  ASSERT_TRUE(record);
  ASSERT_GT(record->FlightHeight, 4.0f) << "a record that lifts its body";
  // The third level's second scripted balloon comes with the spawn that leaves 7 of 10 enemies.
  UserData::AdditionalLevel = 3;
  EnemySpawner& spawner = *world->enemySpawner;
  spawner.totalSubLevelEnemyExceptBossCount = 10;
  spawner.remainSubLevelEnemyExceptBossCount = 7;
  const dusk::Transform& point = world->GetAnchorById("1");
  Actor* enemy = spawner.AddEnemyToWorld(221, "1", point.Position(), point.Rotation(), point.Rotation(), nullptr, 0);
  ASSERT_NE(enemy, nullptr);
  ASSERT_EQ(enemy->EnemyType, EnemyType::Fly);
  const BalloonHandler* balloon = enemy->BalloonHandler.Get();
  ASSERT_TRUE(balloon);
  // The balloon's own rise: 3 to 4 m above the point, not above the body lifted by its record.
  const float above = balloon->spawnPos.y - point.Position().y;
  EXPECT_GE(above, 3.0f);
  EXPECT_LE(above, 4.0f);
  UserData::AdditionalLevel = 0;
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainStreetBattle, ARevivalBuffBringsTheFightBackFromTheDefeatPanel) {
  dusk::Asset<dusk::Template> screen = dusk::Template::Load("UI/Battle/BattleHUD");
  ASSERT_TRUE(screen);
  dusk::SceneObject& hudObject = screen->Instantiate(dusk::Vec3(0.0f), dusk::kIdentity);
  w.KeepAcrossLoads(hudObject);
  menu->BattleHUD = BattleHUDPanel::Instance();
  ASSERT_TRUE(menu->BattleHUD);
  dusk::SceneObject& losePanel = w.Create("LosePanel", &hudObject.GetTransform());
  losePanel.SetActive(false);
  menu->BattleHUD->LosePanel = &losePanel;
  ASSERT_TRUE(StartMainStreet());
  Actor& player = *world->CurrentPlayer;
  player.Motor()->ForceDead();
  Frames(25);  // the running wave notices the death
  ASSERT_EQ(menu->state, GameState::Lost);
  ASSERT_TRUE(losePanel.ActiveSelf());
  hudObject.SetActive(false);

  world->OnBuffRelive(30);
  EXPECT_EQ(menu->state, GameState::Lost) << "the revival waits for the end of the frame";
  Frames(1);
  EXPECT_EQ(menu->state, GameState::Playing);
  EXPECT_TRUE(hudObject.ActiveSelf());
  EXPECT_FALSE(losePanel.ActiveSelf());
  EXPECT_TRUE(player.IsAlive());
  EXPECT_FLOAT_EQ(player.CharacterHealth()->Health, 30.0f);
  Frames(25);
  EXPECT_EQ(menu->state, GameState::Playing) << "the wave goes on with the revived player";
}

TEST_F(MainStreetBattle, EachClearedZoneRidesThePlayerToTheNextZonesCover) {
  ASSERT_TRUE(StartMainStreet());
  Actor& player = *world->CurrentPlayer;
  for (int zone = 1; zone < 5; ++zone) {
    SCOPED_TRACE(zone);
    world->IsZoneCompleted = true;
    world->ZoneComplete(false, true);
    EXPECT_TRUE(world->IsZoneChanging());
    EXPECT_TRUE(player.IsRunToExitPoint);
    // The walk to the exit is the movement's; here the player is put there.
    player.GetTransform().SetPosition(Point(*world, zone, "99")->Position());
    Frames(5);
    EXPECT_EQ(world->CurrentAreaIndex, zone);
    Frames(70);  // the ride takes 1.35 s
    EXPECT_FALSE(world->IsZoneChanging());
    EXPECT_FALSE(world->IsZoneCompleted);
    EXPECT_FALSE(player.IsRunToExitPoint);
    // Landed at the spawn point, the player is already setting off for its cover.
    ExpectNear(player.GetTransform().Position(), Point(*world, zone + 1, "100")->Position(), 0.5f);
    Cover* cover = world->GetPlayerCover(0);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->Owner().Parent()->Name().rfind("Zone " + std::to_string(zone + 1), 0), 0u);
    EXPECT_EQ(world->NextAreaTarget.Get(), Point(*world, zone + 1, "101"));
    EXPECT_EQ(&world->GetAnchorById("3"), Point(*world, zone + 1, "3"));
  }
  // Past the last zone only the index moves.
  world->NextZone(false, false);
  EXPECT_EQ(world->CurrentAreaIndex, 5);
  EXPECT_EQ(world->NextAreaTarget.Get(), Point(*world, 5, "101"));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainStreetBattle, ABossSubLevelRunsToTheNextZoneWithoutRidingAndARestartStays) {
  ASSERT_TRUE(StartMainStreet());
  Actor& player = *world->CurrentPlayer;
  const dusk::Vec3 start = player.GetTransform().Position();
  world->ZoneComplete(false, false);
  EXPECT_TRUE(world->IsZoneChanging());
  Frames(10);
  EXPECT_FALSE(world->IsZoneChanging());
  EXPECT_EQ(world->CurrentAreaIndex, 0);
  EXPECT_EQ(world->NextAreaTarget.Get(), Point(*world, 1, "101"));

  world->ZoneComplete(true, true);
  EXPECT_FALSE(player.IsRunToExitPoint);
  EXPECT_EQ(world->CurrentAreaIndex, 1);
  Frames(35);  // 0.6 s: set up, then the run to the first cover from where the player stands
  EXPECT_FALSE(world->IsZoneChanging());
  const dusk::Vec3 now = player.GetTransform().Position();
  EXPECT_GT(now.z, start.z + 0.5f) << "on its run up the street";
  EXPECT_LT(now.z, Point(*world, 1, "99")->Position().z) << "not ridden to the next zone";
  EXPECT_EQ(world->NextAreaTarget.Get(), Point(*world, 2, "101"));
  EXPECT_TRUE(player.IsMoveToNextCover);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainStreetBattle, EnemiesOffScreenAreListedOnTheirSideWithClampedDistances) {
  ASSERT_TRUE(StartMainStreet());
  Actor& player = *world->CurrentPlayer;
  const dusk::Vec3 at = player.GetTransform().Position();
  // Allies turned enemies: the table is what the list reads.
  const auto enemy = [&](dusk::Vec3 offset) {
    Actor* actor = world->SpawnActor(&player, 101, at + offset, dusk::kIdentity, false);
    EXPECT_NE(actor, nullptr);
    world->currentFriends.Erase(actor->UniqueId);
    actor->GroupId = GameHelper::GroupEnemyId;
    world->currentEnemies[actor->UniqueId] = actor;
    return actor;
  };
  enemy(dusk::Vec3(0.6f, 0, -0.8f));  // right behind the player
  enemy(dusk::Vec3(-8, 0, -30));      // far behind, to the left
  enemy(dusk::Vec3(0, 0, 25));        // ahead, in view
  Frames(2);
  EXPECT_EQ(world->LivingEnemyCount(), 3);
  ASSERT_EQ(world->OutOfViewPosList.size(), 2u);
  ASSERT_EQ(world->OutOfViewEnemyDistanceList.size(), 2u);
  EXPECT_GT(world->OutOfViewPosList[0].x, 0.5f);  // mirrored: the pointer shows the right
  EXPECT_LT(world->OutOfViewPosList[1].x, 0.5f);
  EXPECT_FLOAT_EQ(world->OutOfViewEnemyDistanceList[0], 3.0f);   // raised to the minimum
  EXPECT_FLOAT_EQ(world->OutOfViewEnemyDistanceList[1], 20.0f);  // lowered to the maximum
  dusk::Vec3 viewPos;
  EXPECT_TRUE(world->IsInView(at + dusk::Vec3(0, 1, 25), viewPos));
  EXPECT_FALSE(world->IsInView(at + dusk::Vec3(0, 1, -25), viewPos));
}

TEST_F(MainStreetBattle, DistanceCullingLeavesFarSceneryShadowsOnlyAndSwitchedOffDrawsItAgain) {
  ASSERT_TRUE(StartMainStreet());
  const dusk::Vec3 at = world->CurrentPlayer->GetTransform().Position();
  const auto scenery = [&](const char* name, dusk::Vec3 offset) {
    dusk::SceneObject& o = w.Create(name);
    o.GetTransform().SetPosition(at + offset);
    auto* renderer = o.AddComponent<dusk::MeshRenderer>();
    renderer->SetMesh(std::make_shared<dusk::MeshData>(dusk::MakeBox(dusk::Vec3(1))));
    world->Renderers[dusk::Ref<dusk::Renderer>(renderer).Key()] = renderer;
    return renderer;
  };
  dusk::Renderer* far = scenery("FarWall", dusk::Vec3(0, 0, 600));
  dusk::Renderer* behind = scenery("WallBehind", dusk::Vec3(0, 0, -600));
  StaticDatas::IsCameraCull = true;
  Frames(1);
  EXPECT_EQ(far->Shadows, dusk::ShadowMode::ShadowsOnly);
  EXPECT_EQ(behind->Shadows, dusk::ShadowMode::ShadowsOnly);
  // Switched off in mid-battle: everything it culled is drawn again at once.
  StaticDatas::IsCameraCull = false;
  Frames(1);
  EXPECT_EQ(far->Shadows, dusk::ShadowMode::On);
  EXPECT_EQ(behind->Shadows, dusk::ShadowMode::On);
  // And on again, with the camera where it was, culls again.
  StaticDatas::IsCameraCull = true;
  Frames(1);
  StaticDatas::IsCameraCull = false;
  EXPECT_EQ(far->Shadows, dusk::ShadowMode::ShadowsOnly);
}

TEST_F(MainStreetBattle, TheCrosshairFollowsTheWeaponAndAMissingOneKeepsTheLast) {
  ASSERT_TRUE(StartMainStreet());
  dusk::Transform* holder = world->CrossHairInst.Get();
  ASSERT_NE(holder, nullptr);
  world->ChangeCrossHair("");
  Frames(1);
  ASSERT_EQ(holder->ChildCount(), 1u);
  const dusk::Transform* shown = holder->Children()[0];
  world->ChangeCrossHair("NoSuchCrossHair");
  Frames(1);
  ASSERT_EQ(holder->ChildCount(), 1u);
  EXPECT_EQ(holder->Children()[0], shown);
  errors.clear();  // the missing template's own line

  world->UpdateCrossHair(dusk::Vec3(0, 1, 20), 0.5f);
  EXPECT_FLOAT_EQ(world->CrossHairGroup->Alpha, 0.5f);
}

TEST_F(MainStreetBattle, LeavingTheBattleLeavesNoHandleIntoTheMapAndDropsAZoneChange) {
  ASSERT_TRUE(StartMainStreet());
  world->ZoneComplete(true, true);  // a zone change on its way
  dusk::Ref<Actor> player = world->CurrentPlayer;
  dusk::Ref<EnemySpawner> spawner = world->enemySpawner;
  world->OnExitBattle();
  dusk::SceneLoader::Unload(*scene);
  Frames(40);
  EXPECT_FALSE(player);
  EXPECT_FALSE(spawner);
  EXPECT_FALSE(world->CurrentPlayer);
  EXPECT_FALSE(world->AnchorInfo);
  EXPECT_FALSE(world->CameraBase);
  EXPECT_FALSE(world->PlayerSpawnAnchor);
  EXPECT_TRUE(world->PlayerCovers.empty());
  EXPECT_TRUE(world->PlayerCoversDict.empty());
  EXPECT_TRUE(world->Anchors.empty());
  EXPECT_EQ(world->GetPlayerCover(0), nullptr);
  EXPECT_EQ(world->GetRandomEnemySpawnPoint(), nullptr);
  EXPECT_FALSE(world->PlayStarted());
  EXPECT_FALSE(world->IsRunning);
  EXPECT_EQ(world->CurrentAreaIndex, 1);  // the dropped change moved nothing further

  // A second battle makes the map's objects again.
  ASSERT_TRUE(StartMainStreet(2));
  EXPECT_TRUE(world->CameraBase);
  EXPECT_TRUE(world->AnchorInfo);
  ExpectNear(world->CurrentPlayer->GetTransform().Position(), Point(*world, 3, "100")->Position());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace duskline::test
