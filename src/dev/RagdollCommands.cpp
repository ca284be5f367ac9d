// Commands for looking at the bodies of a battle up close: `spawn-enemy ID` puts an enemy of that actor row 7 m ahead
// of the player, facing it, and watches it; `watch` follows the nearest enemy with a camera of its own from 4.5 m to
// its side (`watch off` gives the battle camera back); `knock` sets off the player's grenade beside the watched body,
// which knocks it down without killing it; `kill` shoots it once in the chest with all its health. A `shot` then
// pictures what the watching camera sees.

#include <limits>
#include <string>

#include "dev/Driver.h"
#include "dev/Registry.h"
#include "dev/Words.h"
#include "engine/assets/Template.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/weapons/GameHelperShots.h"

namespace dusk::dev {
namespace {

constexpr int kGrenadeWeapon = 1091;  ///< The player's grenade: its record drives the blast.
constexpr float kSpawnAhead = 7;      ///< m ahead of the player.
constexpr float kWatchSide = 4.5f;    ///< m beside the watched body.
constexpr float kWatchHeight = 1.4f;  ///< m above its feet.

Ref<duskline::Actor> watched;
Ref<Camera> eye;

duskline::Actor* Player() {
  duskline::GameWorld* world = duskline::GameWorld::Instance();
  return world ? world->CurrentPlayer.Get() : nullptr;
}

duskline::Actor* Nearest() {
  duskline::GameWorld* world = duskline::GameWorld::Instance();
  const duskline::Actor* player = Player();
  if (!world || !player) return nullptr;
  duskline::Actor* best = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (const auto& [id, ref] : world->currentEnemies) {
    duskline::Actor* enemy = ref.Get();
    if (!enemy || !enemy->IsAlive()) continue;
    const float d = Distance(enemy->GetTransform().Position(), player->GetTransform().Position());
    if (d < nearest) nearest = d, best = enemy;
  }
  return best;
}

/// Keeps the watching camera beside the body, looking at its hips, after every frame.
void Follow(Driver&) {
  Camera* camera = eye.Get();
  const duskline::Actor* body = watched.Get();
  const duskline::Actor* player = Player();
  if (!camera || !body) return;
  // The body's hips, where it lies when it has fallen apart from its place.
  const duskline::CharacterMotor* motor = body->Motor();
  const Transform* hips = motor ? motor->GetBone(HumanBone::Hips) : nullptr;
  const Vec3 feet = hips ? Vec3(hips->Position().x, body->GetTransform().Position().y, hips->Position().z)
                         : body->GetTransform().Position();
  const Vec3 from = player ? player->GetTransform().Position() : feet - kForward;
  Vec3 across = Cross(kUp, Normalize(Vec3(feet.x - from.x, 0, feet.z - from.z)));
  if (Length(across) == 0) across = kRight;
  const Vec3 at = feet + kUp * 0.8f;
  camera->GetTransform().SetPosition(feet + across * kWatchSide + kUp * kWatchHeight);
  camera->GetTransform().LookAt(at);
}

bool Watch(duskline::Actor* body, std::string& error) {
  if (!body) {
    error = "there is no enemy to watch";
    return false;
  }
  watched = body;
  if (!eye) {
    SceneObject& object = World::Get().Create("WatchCamera");
    auto* camera = object.AddComponent<Camera>();
    camera->Depth = 100;  // over the battle's own cameras
    camera->FieldOfView = 50;
    camera->NearClip = 0.05f;
    eye = camera;
  }
  return true;
}

const bool kRegistered = [] {
  Registry& r = Registry::Get();
  r.AddFrameHook(Follow);

  Command watch;
  watch.usage = "watch [off]";
  watch.check = [](const Args& args) -> std::string {
    return args.empty() || (args.size() == 1 && args[0] == "off") ? "" : "takes nothing or off";
  };
  watch.run = [](Driver&, const Args& args, std::string& error) {
    if (args.empty()) return Watch(Nearest(), error);
    if (Camera* camera = eye.Get()) Destroy(camera->Owner());
    eye = nullptr;
    watched = nullptr;
    return true;
  };
  r.AddCommand("watch", std::move(watch));

  Command spawn;
  spawn.usage = "spawn-enemy ACTOR_ID";
  spawn.check = [](const Args& args) -> std::string {
    return args.size() == 1 && ParseNumber(args[0]) ? "" : "takes the id of an actor row";
  };
  spawn.run = [](Driver&, const Args& args, std::string& error) {
    const duskline::Actor* player = Player();
    const auto id = static_cast<int>(*ParseNumber(args[0]));
    const duskline::ActorInfo* info = duskline::GameDataManager::FindActorInfo(id);
    if (!player || !info) {
      error = player ? "no actor row " + args[0] : "no battle";
      return false;
    }
    auto prefab = Asset<Template>::Load("Avatars/" + info->Prefab, &error);
    if (!prefab) return false;
    const Transform& at = player->GetTransform();
    const Vec3 position = at.Position() + at.Rotation() * kForward * kSpawnAhead;
    SceneObject& body = prefab->Instantiate(position, at.Rotation() * Euler(0, 180, 0));
    auto* actor = body.GetComponent<duskline::Actor>();
    actor->GroupId = duskline::GameHelper::GroupEnemyId;
    actor->Init(info, nullptr);
    if (duskline::CharacterMotor* motor = actor->Motor()) motor->StopAI();
    return Watch(actor, error);
  };
  r.AddCommand("spawn-enemy", std::move(spawn));

  Command knock;
  knock.usage = "knock";
  knock.check = NoArguments;
  knock.run = [](Driver&, const Args&, std::string& error) {
    duskline::Actor* body = watched.Get();
    duskline::Actor* player = Player();
    const duskline::WeaponInfo* grenade = duskline::GameDataManager::FindWeaponInfo(kGrenadeWeapon);
    if (!body || !player || !grenade) {
      error = "nothing watched to knock down";
      return false;
    }
    duskline::Hit blast;
    blast.Damage = 1;
    blast.Attacker = &player->Owner();
    blast.Type = duskline::HitType::Explosion;
    const Vec3 at = body->GetTransform().Position() + body->GetTransform().Rotation() * Vec3(0.4f, 0.3f, 0.5f);
    duskline::GameHelper::DoExplosion(at, 3, 400, *grenade, duskline::ShotOwner(player), blast);
    return true;
  };
  r.AddCommand("knock", std::move(knock));

  Command kill;
  kill.usage = "kill";
  kill.check = NoArguments;
  kill.run = [](Driver&, const Args&, std::string& error) {
    duskline::Actor* body = watched.Get();
    duskline::Actor* player = Player();
    duskline::CharacterMotor* motor = body ? body->Motor() : nullptr;
    if (!motor || !player || !body->IsAlive()) {
      error = "nothing living watched to kill";
      return false;
    }
    const Transform* chest = motor->GetBone(HumanBone::Chest);
    const Vec3 point = chest ? chest->Position() : body->GetTransform().Position() + kUp * 1.3f;
    const Vec3 from = player->GetTransform().Position() + kUp * 1.5f;
    duskline::Hit shot;
    shot.Attacker = &player->Owner();
    shot.Target = chest && chest->Owner().GetComponent<duskline::BodyPart>() ? &chest->Owner() : &body->Owner();
    shot.Type = duskline::HitType::Rifle;
    shot.Position = point;
    shot.Normal = Normalize(from - point);
    shot.Pow = 5;
    shot.Damage = body->GetComponent<duskline::CharacterHealth>()->Health * 2 + 1;
    body->Owner().SendMessage("OnHit", shot);
    return true;
  };
  r.AddCommand("kill", std::move(kill));
  return true;
}();

}  // namespace
}  // namespace dusk::dev
