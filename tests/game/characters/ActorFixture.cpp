/*
 * Builds a small game world around an empty buff table for each test and puts the global state
 * back afterwards. SetUp registers loaders and components before it creates the battle world, then
 * runs one frame so that the world has started when the test body begins. Tests write records with
 * Kind or Record, place actors with MakeActor, hand out buffs with Give and let time pass with
 * Seconds. The table, the default buff ids and the asset root are global, so TearDown clears or
 * restores them.
 */
#include "ActorFixture.h"

#include <cmath>

#include "engine/animation/Register.h"
#include "engine/assets/ModelLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "engine/behaviour/Register.h"
#include "engine/physics/Register.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"
#include "game/battle/Register.h"
#include "game/characters/Register.h"
#include "game/core/GameHelper.h"
#include "game/core/Register.h"

namespace duskline::test {

void ActorFixture::SetUp() {
  CoreFixture::SetUp();
  // The real effect, coin and survivor templates load from the shipped assets.
  previousRoot_ = dusk::AssetRoot();
  dusk::SetAssetRoot(dusk::source_tree::AssetsDir());
  dusk::Template::RegisterLoader();
  dusk::ModelLoader::RegisterAssetLoaders();
  dusk::RegisterPhysicsComponents();
  dusk::RegisterRender();
  dusk::RegisterUi();
  dusk::RegisterAnimation();
  dusk::RegisterBehaviour();
  RegisterCore();
  RegisterBattle();
  RegisterCharacters();
  GameDataManager::Clear();
  // Records are shared by address: the table must not move while a test adds rows.
  GameDataManager::BuffDatas.reserve(256);
  savedDefaults_ = StaticDatas::DefaultBuffAttachedIds;
  StaticDatas::DefaultBuffAttachedIds.clear();
  world = w.Create("GameWorld").AddComponent<GameWorld>();
  Frames(1);  // the battle world's first frame starts the pool
}

void ActorFixture::TearDown() {
  StaticDatas::DefaultBuffAttachedIds = savedDefaults_;
  GameDataManager::Clear();
  CoreFixture::TearDown();
  dusk::SetAssetRoot(previousRoot_);
}

BuffData& ActorFixture::Record(BuffData data) {
  GameDataManager::BuffDatas.push_back(std::move(data));
  BuffData& stored = GameDataManager::BuffDatas.back();
  // The index points into the vector itself, so a push_back past the reserved 256 rows would leave
  // earlier entries dangling.
  GameDataManager::BuffDataDic[stored.Id] = &stored;
  return stored;
}

BuffData& ActorFixture::Kind(int id, BuffType type, float amount, float duration) {
  BuffData b;
  b.Id = id;
  b.AffectType = type;
  b.AffectPercent = amount;
  b.Duration = duration;
  b.TriggerEvents = {BuffTriggerEvent::AtOnce, BuffTriggerEvent::OnHit};
  return Record(b);
}

Actor& ActorFixture::MakeActor(const std::string& name, int group, int hp) {
  auto info = std::make_unique<ActorInfo>();
  info->Id = static_cast<int>(infos.size()) + 900;
  info->HP = hp;
  dusk::SceneObject& object = w.Create(name);
  for (const char* point : Actor::EffectPointNames) w.Create(point, &object.GetTransform());
  object.AddComponent<CharacterHealth>();
  Actor& actor = *object.AddComponent<Actor>();
  actor.GroupId = group;
  actor.Init(info.get(), nullptr);
  // Init got the bare pointer; moving the owner into infos leaves the record at its address and
  // keeps it alive as long as the fixture.
  infos.push_back(std::move(info));
  return actor;
}

void ActorFixture::SetPlayer(Actor& actor) { world->CurrentPlayer = &actor; }

void ActorFixture::Give(Actor& actor, const std::vector<int>& ids, dusk::SceneObject* sender) {
  actor.ActorBuffManager->TriggerBuff(BuffTriggerEvent::AtOnce, &ids, sender ? sender : &actor.Owner(), Hit{}, true);
}

// Rounds because a float quotient can fall just below a whole number: 1.1 s must give 55 frames,
// not 54.
void ActorFixture::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / 0.02f))); }

int ActorFixture::Running(const Actor& actor, int buffId) const {
  int n = 0;
  for (const BuffInstance& b : actor.ActorBuffManager->runningBuffs) n += b->StaticData.Id == buffId ? 1 : 0;
  return n;
}

}  // namespace duskline::test
