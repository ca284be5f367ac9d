// Bullet impacts and explosions: who is hit, how often, with which record, and what happens when victims or the
// shooter go away in the middle.

#include <gtest/gtest.h>

#include <functional>

#include "WeaponsFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/data/GameDataManager.h"
#include "game/data/WeaponInfo.h"
#include "game/weapons/GameHelperShots.h"

namespace duskline::test {
namespace {

/// Runs a callback on the first hit it receives (an explosion set off by a victim, a victim removed meanwhile).
class OnFirstHit : public dusk::Component {
 public:
  std::function<void()> action;
  void OnHit(const Hit&) {
    if (auto a = std::exchange(action, nullptr)) a();
  }
  static void Describe(dusk::Schema<OnFirstHit>& s) { s.Message("OnHit", &OnFirstHit::OnHit); }
};

/// Runs a callback once inside a frame, where destruction waits for the end of the frame.
class InFrame : public dusk::Component {
 public:
  std::function<void()> action;
  static void Describe(dusk::Schema<InFrame>&) {}

 protected:
  void OnFrame() override {
    if (auto a = std::exchange(action, nullptr)) a();
  }
};

class ShotRules : public WeaponsFixture {
 protected:
  struct Body {
    Actor* actor = nullptr;
    std::vector<HitProbe*> parts;
    int Hits() const {
      int n = 0;
      for (const HitProbe* p : parts) n += static_cast<int>(p->hits.size());
      return n;
    }
  };

  /// A character with `partCount` hit boxes (solid, on the character layer, each with a body) around `at`.
  Body Character(const char* name, int group, dusk::Vec3 at, int partCount = 4) {
    dusk::SceneObject& root = Make(name, at);
    Body body;
    body.actor = root.AddComponent<Actor>();
    body.actor->GroupId = group;
    body.actor->UniqueId = nextId_++;
    for (int i = 0; i < partCount; ++i) {
      dusk::BoxCollider& box = Box("part", at + dusk::Vec3(0, 0.4f * static_cast<float>(i), 0), Layers::CharacterLayer,
                                   true, true, &root.GetTransform());
      box.Owner().AddComponent<BodyPart>()->Owner = body.actor;
      body.parts.push_back(box.Owner().AddComponent<HitProbe>());
    }
    return body;
  }
  HitProbe& Tank(dusk::Vec3 at) {
    dusk::BoxCollider& box = Box("tank", at, Layers::CharacterLayer, true, true);
    box.Owner().SetTag("GasTank");
    return *box.Owner().AddComponent<HitProbe>();
  }
  static WeaponInfo Blast(float radius) {
    WeaponInfo record;
    record.ID = 900001;
    record.Type = WeaponMasterType::Explosive;
    record.ExplodeRadius = radius;
    record.BuffIds = {41};
    record.FeatureMask = static_cast<int>(WeaponFeatureType::Boom);
    return record;
  }
  static ShotOwner Side(int group, std::vector<int> buffs = {}) {
    ShotOwner owner;
    owner.GroupId = group;
    owner.canAddToOtherBuffIds = std::move(buffs);
    return owner;
  }
  Hit Template(float damage = 30) {
    Hit hit;
    hit.Damage = damage;
    hit.AdditionFactor = 0.5f;
    hit.IgnoreHitAnim = true;
    return hit;
  }

  int nextId_ = 100;
};

TEST_F(ShotRules, PowerClassAndFeatureBitsOfARecord) {
  const std::pair<WeaponMasterType, WeaponPowerType> table[] = {
      {WeaponMasterType::Pistol, WeaponPowerType::Light},
      {WeaponMasterType::Rifle, WeaponPowerType::Middle},
      {WeaponMasterType::Shotgun, WeaponPowerType::Middle},
      {WeaponMasterType::Sniper, WeaponPowerType::Heavy},
      {WeaponMasterType::RPGLauncher, WeaponPowerType::Heavy},
      {WeaponMasterType::Minigun, WeaponPowerType::None},
      {WeaponMasterType::SubmachineGun, WeaponPowerType::Light},
      {WeaponMasterType::GrenadeLauncher, WeaponPowerType::Heavy},
      {WeaponMasterType::Bow, WeaponPowerType::None},
      {WeaponMasterType::Explosive, WeaponPowerType::None},
      {static_cast<WeaponMasterType>(42), WeaponPowerType::None},
  };
  for (const auto& [type, power] : table) {
    WeaponInfo record;
    record.Type = type;
    EXPECT_EQ(GameHelper::GetWeaponPowerType(record), power) << static_cast<int>(type);
  }
  WeaponInfo record;
  record.FeatureMask = static_cast<int>(WeaponFeatureType::Split) | static_cast<int>(WeaponFeatureType::Through);
  EXPECT_TRUE(GameHelper::IsFeature(record, WeaponFeatureType::Through));
  EXPECT_FALSE(GameHelper::IsFeature(record, WeaponFeatureType::Boom));
  Hit hit;
  hit.WeaponFeatureMask = static_cast<int>(WeaponFeatureType::TrackAnother);
  EXPECT_TRUE(GameHelper::IsFeature(hit, WeaponFeatureType::TrackAnother));
  EXPECT_FALSE(GameHelper::IsFeature(hit, WeaponFeatureType::Split));
}

TEST_F(ShotRules, ExplosionHitsEachCharacterOnceAndEachOtherColliderOnce) {
  Body zombie = Character("zombie", GameHelper::GroupEnemyId, {0, 0, 2});
  HitProbe& tank = Tank({1, 0, 0});
  const WeaponInfo record = Blast(4);
  GameHelper::DoExplosion({0, 0, 0}, 0, 300, record, Side(GameHelper::GroupPlayerId, {7}), Template());

  ASSERT_EQ(zombie.Hits(), 1);
  EXPECT_EQ(zombie.parts[0]->hits.size(), 1u);  // the first collider the query returns
  ASSERT_EQ(tank.hits.size(), 1u);
  const Hit& hit = zombie.parts[0]->hits[0];
  EXPECT_EQ(hit.Type, HitType::Explosion);
  EXPECT_TRUE(hit.IsExplosion);
  EXPECT_TRUE(hit.IsAreaOfEffect);
  EXPECT_FLOAT_EQ(hit.Damage, 30);  // no fall-off
  EXPECT_FLOAT_EQ(hit.AdditionFactor, 0.5f);
  EXPECT_FLOAT_EQ(hit.Radius, 4);
  EXPECT_FLOAT_EQ(hit.Pow, 300);
  EXPECT_EQ(hit.BuffIds, (std::vector<int>{7, 41}));
  EXPECT_EQ(hit.WeaponFeatureMask, record.FeatureMask);
  EXPECT_TRUE(hit.IgnoreHitAnim);
  EXPECT_FALSE(hit.IsFirstBullet);
  EXPECT_EQ(hit.LastHitBodyPart.Get(), zombie.parts[0]->GetComponent<BodyPart>());
}

TEST_F(ShotRules, ExplosionSparesTheOwnersSideAndIgnoresItsRadiusArgument) {
  Body friendly = Character("friend", GameHelper::GroupFriendId, {0, 0, 1});
  Body zombie = Character("zombie", GameHelper::GroupEnemyId, {0, 0, -1});
  const WeaponInfo record = Blast(3);
  for (float radius : {0.0f, 100.0f})
    GameHelper::DoExplosion({}, radius, 1, record, Side(GameHelper::GroupPlayerId), Template());
  EXPECT_EQ(friendly.Hits(), 0);
  EXPECT_EQ(zombie.Hits(), 2);  // one per explosion, whatever the argument

  GameHelper::DoExplosion({}, 3, 1, record, Side(GameHelper::GroupEnemyId), Template());
  EXPECT_EQ(friendly.Hits(), 1);
  EXPECT_EQ(zombie.Hits(), 2);

  Body far = Character("far", GameHelper::GroupEnemyId, {0, 0, 10});
  GameHelper::DoExplosion({}, 3, 1, record, Side(GameHelper::GroupPlayerId), Template());
  EXPECT_EQ(far.Hits(), 0);
}

TEST_F(ShotRules, ExplosionSetOffByAVictimKeepsTheOuterOnesVictims) {
  // The first zombie's hit sets off a second blast (a death explosion) that also removes the second zombie.
  Body first = Character("first", GameHelper::GroupEnemyId, {0, 0, 1});
  Body second = Character("second", GameHelper::GroupEnemyId, {0, 0, -1});
  HitProbe& tank = Tank({1, 0, 0});
  const WeaponInfo record = Blast(4);
  auto* trigger = first.parts[0]->Owner().AddComponent<OnFirstHit>();
  trigger->action = [&] {
    GameHelper::DoExplosion({}, 0, 1, record, Side(-1), Template(5));
    dusk::Destroy(second.actor->Owner());
  };
  int firstHits = 0, secondHits = 0;
  Make("runner").AddComponent<InFrame>()->action = [&] {
    GameHelper::DoExplosion({}, 0, 1, record, Side(GameHelper::GroupPlayerId), Template(30));
    firstHits = first.Hits();
    secondHits = second.Hits();  // still there until the end of the frame
  };
  Frames(1);

  EXPECT_EQ(firstHits, 2);   // once by each blast
  EXPECT_EQ(secondHits, 1);  // by the inner blast; the outer one skips it once it is being destroyed
  ASSERT_EQ(tank.hits.size(), 2u);
  EXPECT_FLOAT_EQ(tank.hits[0].Damage, 5);
  EXPECT_FLOAT_EQ(tank.hits[1].Damage, 30);
}

TEST_F(ShotRules, ExplosionOfADeadOwnerStillSparesItsSide) {
  Body shooter = Character("shooter", GameHelper::GroupPlayerId, {0, 0, 20}, 1);
  Body friendly = Character("friend", GameHelper::GroupPlayerId, {0, 0, 1});
  Body zombie = Character("zombie", GameHelper::GroupEnemyId, {0, 0, -1});
  const ShotOwner owner(shooter.actor);  // copied when the grenade was thrown
  dusk::Destroy(shooter.actor->Owner());
  Frames(1);
  ASSERT_FALSE(owner.actor);

  GameHelper::DoExplosion({}, 0, 1, Blast(3), owner, Template());
  EXPECT_EQ(friendly.Hits(), 0);
  EXPECT_EQ(zombie.Hits(), 1);
}

TEST_F(ShotRules, TheLevelRadiusNeedsANamedEffectButNotALoadedOne) {
  // The record's radius is 3, its level's 6; a zombie 4.5 m away is hit only at the level radius.
  WeaponInfo record = Blast(3);
  record.ExplodeOnHitByLevelInfo = true;
  WeaponLevelInfo level;
  level.BulletExplodeRadius = 6;
  const struct {
    const char* effect;
    bool levelList;
    float radius;  ///< 0: the far zombie is not hit
  } cases[] = {
      {"", true, 0},                          // no effect named: the record's radius
      {"Effects/NoSuchExplosion", true, 6},   // named but missing: still the level's radius
      {"Effects/NoSuchExplosion", false, 0},  // no level list: the record's radius
  };
  float x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.effect << " levels " << c.levelList);
    record.HitExplodeName = c.effect;
    GameDataManager::WeaponLevelInfos.Erase(record.ID);
    if (c.levelList) GameDataManager::WeaponLevelInfos[record.ID] = {level};
    Body near = Character("near", GameHelper::GroupEnemyId, {x, 0, 2.5f}, 1);
    Body far = Character("far", GameHelper::GroupEnemyId, {x, 0, 4.5f}, 1);
    GameHelper::DoExplosion({x, 0, 0}, 0, 1, record, Side(GameHelper::GroupPlayerId), Template());
    ASSERT_EQ(near.Hits(), 1);
    EXPECT_FLOAT_EQ(near.parts[0]->hits[0].Radius, c.radius > 0 ? c.radius : 3);
    EXPECT_EQ(far.Hits(), c.radius > 0 ? 1 : 0);
    if (*c.effect) {
      EXPECT_TRUE(Logged(c.effect));
    }
    x += 20;  // out of reach of the next case
  }
}

TEST_F(ShotRules, BulletImpactByWhatIsStruck) {
  WeaponInfo record;
  record.Type = WeaponMasterType::Rifle;
  record.BuffIds = {41};
  const ShotOwner owner = Side(GameHelper::GroupPlayerId, {7});
  Hit shot = Template(12);
  shot.IsFirstBullet = true;
  const dusk::Vec3 force{0, 0, 40};

  // A wall: no body, no hit.
  dusk::BoxCollider& wall = Box("wall", {0, 0, 5}, Layers::EnvironmentLayer);
  auto& wallProbe = *wall.Owner().AddComponent<HitProbe>();
  GameHelper::DoShootHit(wall.GetTransform(), nullptr, {0, 0, 4.75f}, {0, 0, -1}, record, force, owner, shot);
  EXPECT_TRUE(wallProbe.hits.empty());

  // A movable crate that is not damageable: pushed, no hit.
  dusk::BoxCollider& crate = Box("crate", {3, 0, 5}, Layers::EnvironmentLayer, true, false);
  auto& crateProbe = *crate.Owner().AddComponent<HitProbe>();
  dusk::RigidBody& crateBody = *crate.AttachedBody();
  GameHelper::DoShootHit(crate.GetTransform(), &crateBody, {3, 0, 4.75f}, {0, 0, -1}, record, force, owner, shot);
  EXPECT_TRUE(crateProbe.hits.empty());
  EXPECT_GT(crateBody.Velocity().z, 0);

  // A zombie's body part: one hit with the bullet's record.
  Body zombie = Character("zombie", GameHelper::GroupEnemyId, {0, 0, 8}, 1);
  dusk::Transform& part = zombie.parts[0]->GetTransform();
  GameHelper::DoShootHit(part, part.Owner().GetComponent<dusk::RigidBody>(), {0, 0, 7.75f}, {0, 0, -1}, record, force,
                         owner, shot);
  ASSERT_EQ(zombie.parts[0]->hits.size(), 1u);
  const Hit& hit = zombie.parts[0]->hits[0];
  EXPECT_FLOAT_EQ(hit.Radius, 0.1f);
  EXPECT_FLOAT_EQ(hit.Pow, 40);
  EXPECT_FALSE(hit.IsExplosion);
  EXPECT_TRUE(hit.IsFirstBullet);
  EXPECT_EQ(hit.WeaponPowerType, WeaponPowerType::Middle);
  EXPECT_EQ(hit.BuffIds, (std::vector<int>{7, 41}));
  EXPECT_EQ(hit.Target.Get(), &part.Owner());
}

TEST_F(ShotRules, AlignToGroundFindsTheGroundOrKeepsThePoint) {
  Box("ground", {0, -1, 0}, Layers::GroundLayer);  // top at -0.75
  const dusk::Vec3 aligned = GameHelper::AlignToGround({0, 0, 0}, 2);
  EXPECT_NEAR(aligned.y, -0.75f + 0.05f, 1e-4f);
  const dusk::Vec3 empty{20, 5, 20};
  EXPECT_EQ(GameHelper::AlignToGround(empty, 2), empty);
}

}  // namespace
}  // namespace duskline::test
