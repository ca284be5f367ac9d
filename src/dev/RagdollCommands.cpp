// Commands for looking at the bodies of a battle up close.
// - `spawn-enemy ID [at SIDE AHEAD] [big] [live] [crawl]` puts an enemy of that actor row 7 m ahead of the player (or
//   SIDE m to its right and AHEAD m ahead), facing it, and watches it; `big` takes the row's big twin, `live` leaves
//   its graphs running so that it comes on and fights, `crawl` makes it a crawler (else it is on its feet, whatever
//   the seed drew). It is listed with the battle's enemies, so the bot fights it. `watchedHips` is how high its hips
//   stand over its feet (m).
// - `watch [ID]` follows the nearest enemy (or friend, of that actor row) with a camera of its own from 4.5 m to its
// side,
//   further for a bigger body; `watch hold` keeps that camera where it stands, `watch off` gives the battle camera
//   back.
// - `knock [lethal]` sets off the player's grenade beside the watched body, which knocks it down without killing it
//   (or with all its health); `kill` shoots it once in the chest (`kill head`: the head) with all its health, `shoot
//   [PUSH]` with a round's push (5 N by default, a pistol round's; the sniper round pushes with 2000) and a scratch of
//   damage.
// - `fire-at head|chest|legs` has the player rise to aim and fire one round of its own gun at the watched body's head,
//   chest or left knee: the round takes the gun's own ray, with its shield rules, and its damage. `watchedHealth` is
//   the health the watched body has left.
// A `shot` then pictures what the watching camera sees.
//
// While a body is watched, each frame measures what a strip of its frames would show, the worst since `watch`,
// `spawn-enemy` or `watch hold`, read by the keys `rigDepth` (m, the deepest any solid collider of its rig lies under
// the ground beneath it), `rigStretch` (m, the furthest a rig body has moved from its place under its parent bone)
// and, for a body aiming a gun, `aimError` (degrees between the barrel and the line to what it aims at, while its
// arms aim) and `gripGap` (m, from its support hand to the nearest grip of the gun, the same frames). `rigWorstAt`
// names the bodies and the moments of the first two, and what the body does now. `rigDrift` (m) is the furthest its
// hips have moved along the ground since `watch hold` (or since watching began): a body lying dead stays at 0.
//
// The loose pieces of the battle (the dynamic bodies of the objects layer: kill coins, head shot gibs) are measured
// while a body is watched: `pieceDepth` (m, the deepest any of them lay under the ground beneath it) and `pieces`
// (how many of them were seen), and `piecesLying`, of those now there, how many lie still on the ground.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dev/Driver.h"
#include "dev/Registry.h"
#include "dev/Words.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterIK.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/data/ActorInfo.h"
#include "game/data/GameDataManager.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/GameHelperShots.h"

namespace dusk::dev {
namespace {

constexpr int kGrenadeWeapon = 1091;     ///< The player's grenade: its record drives the blast.
constexpr float kSpawnAhead = 7;         ///< m ahead of the player.
constexpr float kWatchSide = 4.5f;       ///< m beside the watched body.
constexpr float kWatchHeight = 1.4f;     ///< m above its feet.
constexpr int kFireAtAimFrames = 60;     ///< The most frames `fire-at` waits for the player's aim to rise.
constexpr int kFireAtSettleFrames = 15;  ///< Frames it then holds the aim still before it fires.

Ref<duskline::Actor> watched;
Ref<Camera> eye;
bool held = false;  ///< The watching camera stays where it stands.

/// The worst of the watched body's frames so far.
struct Worst {
  float depth = 0;           ///< m under the ground
  float stretch = 0;         ///< m from its place
  float aim = -1;            ///< degrees; below 0 while it has not aimed
  float grip = -1;           ///< m; below 0 while it has not aimed
  float drift = 0;           ///< m the hips moved from where they were
  float pieceDepth = 0;      ///< m the deepest loose piece lay under the ground
  std::string deepestPiece;  ///< that piece's object, the surface under it and the seconds since watching began
  std::string deepest;   ///< the deepest collider's object, the surface over it and the seconds since watching began
  std::string furthest;  ///< the body furthest from its place, and the seconds
  float since = 0;       ///< seconds since watching began
};
Worst worst;
/// Each rig body's place under its parent bone, as it stood when watching began.
std::unordered_map<const Transform*, Vec3> places;
Vec3 hipsAt;  ///< Where the watched body's hips were when watching began.
/// The loose pieces seen while watching, and how many of those there now lie still on the ground.
std::unordered_set<const RigidBody*> piecesSeen;
int piecesLying = 0;

constexpr float kLyingGap = 0.03f;    ///< m over the ground a piece lying on it may be
constexpr float kLyingSpeed = 0.05f;  ///< m/s a piece lying still may move

/// The ground under the bounds: the highest static surface from a metre over them down, at their middle and toward
/// each corner, the lowest of those (a limb lying over the edge of a crate is not in the crate). Lowest float and no
/// surface when there is none.
float GroundUnder(const Bounds& bounds, const Collider** surface) {
  float ground = std::numeric_limits<float>::max();
  *surface = nullptr;
  for (const Vec3& toward :
       {Vec3(0), Vec3(0.7f, 0, 0.7f), Vec3(-0.7f, 0, 0.7f), Vec3(0.7f, 0, -0.7f), Vec3(-0.7f, 0, -0.7f)}) {
    const Vec3 over = bounds.center + bounds.extents * toward + kUp * (bounds.extents.y + 1);
    RaycastHit hits[8];
    const size_t n = PhysicsWorld::Get().RaycastAll(Ray{over, -kUp}, 4, hits, duskline::Layers::SceneLayerMasks,
                                                    QueryTriggers::Ignore);
    float top = -std::numeric_limits<float>::max();
    const Collider* under = nullptr;
    for (size_t i = 0; i < n; ++i)
      if (!hits[i].body && hits[i].point.y > top) top = hits[i].point.y, under = hits[i].collider;
    if (under && top < ground) ground = top, *surface = under;
  }
  return ground;
}

const Transform* Hips(const duskline::Actor& body) {
  const duskline::CharacterMotor* motor = body.Motor();
  return motor ? motor->GetBone(HumanBone::Hips) : nullptr;
}

std::vector<RigidBody*> RigBodies(const duskline::Actor& body) {
  std::vector<RigidBody*> bodies;
  const auto* rig = body.GetComponent<duskline::TvRagdoll>();
  if (rig && rig->RagdollRigid()) rig->RagdollRigid()->Owner().GetComponentsInChildren(bodies, true);
  std::erase_if(bodies, [](const RigidBody* b) { return !b->Owner().GetComponent<duskline::BodyPart>(); });
  return bodies;
}

void NotePlaces(const duskline::Actor& body) {
  places.clear();
  worst = {};
  piecesSeen.clear();
  piecesLying = 0;
  const Transform* hips = Hips(body);
  hipsAt = hips ? hips->Position() : body.GetTransform().Position();
  for (const RigidBody* b : RigBodies(body)) places[&b->GetTransform()] = b->GetTransform().LocalPosition();
}

/// The loose pieces now in the world: how deep under the ground they lie, and how many lie still on it.
void MeasurePieces() {
  piecesLying = 0;
  std::vector<RigidBody*> bodies;
  for (const auto& scene : World::Get().Scenes())
    for (const SceneObject* root : scene->Roots())
      if (root) root->GetComponentsInChildren(bodies);
  for (const RigidBody* b : bodies) {
    const SceneObject& object = b->Owner();
    const Collider* c = object.GetComponent<Collider>();
    if (!b->IsActiveAndEnabled() || b->IsKinematic() || object.Layer() != duskline::Layers::ObjectsLayer || !c ||
        !c->IsActiveAndEnabled())
      continue;
    piecesSeen.insert(b);
    const Bounds bounds = c->WorldBounds();
    const Collider* surface = nullptr;
    const float ground = GroundUnder(bounds, &surface);
    if (!surface) continue;
    if (ground - bounds.Min().y > worst.pieceDepth) {
      worst.pieceDepth = ground - bounds.Min().y;
      worst.deepestPiece = object.Name() + " on " + surface->Owner().Name() + fmt::format(" at {:.2f}", worst.since);
    }
    if (std::abs(bounds.Min().y - ground) <= kLyingGap && Length(b->Velocity()) <= kLyingSpeed) ++piecesLying;
  }
}

void Measure(const duskline::Actor& body) {
  worst.since += World::Get().GetTime().unscaledDeltaTime;
  const auto* rig = body.GetComponent<duskline::TvRagdoll>();
  if (rig && rig->IsRagdolled()) {
    const float scale = body.GetTransform().LossyScale().y;
    for (const RigidBody* b : RigBodies(body)) {
      const Transform& t = b->GetTransform();
      if (auto it = places.find(&t); it != places.end() && b != rig->RagdollRigid()) {
        const float d = Distance(t.LocalPosition(), it->second) * scale;
        if (d > worst.stretch)
          worst.stretch = d, worst.furthest = t.Owner().Name() + fmt::format(" at {:.2f} in state {}", worst.since,
                                                                             static_cast<int>(body.state));
      }
    }
    std::vector<Collider*> colliders;
    rig->RagdollRigid()->Owner().GetComponentsInChildren(colliders, true);
    for (const Collider* c : colliders) {
      if (c->IsTrigger() || !(c->Enabled() || rig->IsCarried())) continue;
      const Bounds bounds = c->WorldBounds();
      const Collider* surface = nullptr;
      const float ground = GroundUnder(bounds, &surface);
      if (surface && ground - bounds.Min().y > worst.depth) {
        worst.depth = ground - bounds.Min().y;
        worst.deepest =
            c->Owner().Name() + " on " + surface->Owner().Name() + " at " + fmt::format("{:.2f}", worst.since);
      }
    }
  }
  const Transform* hips = Hips(body);
  // Along the ground: a body sinking through the street as it is taken away is no slide.
  Vec3 moved = (hips ? hips->Position() : body.GetTransform().Position()) - hipsAt;
  moved.y = 0;
  worst.drift = std::max(worst.drift, Length(moved));
  MeasurePieces();
  const duskline::CharacterMotor* motor = body.Motor();
  const duskline::BaseGun* gun = motor && body.IsAlive() ? motor->EquippedWeapon().Gun() : nullptr;
  const Transform* hand = motor ? motor->GetBone(HumanBone::LeftHand) : nullptr;
  if (!gun || !gun->Aim || !hand || !motor->HasAimTarget() || !motor->GetIK().IsAimingArms()) return;
  const Transform& muzzle = *gun->Aim;
  worst.aim = std::max(worst.aim, Angle(muzzle.Forward(), motor->AimTarget() - muzzle.Position()));
  float gap = std::numeric_limits<float>::max();
  for (const Transform* grip :
       {gun->LeftHandDefault.Get(), gun->LeftHandOverwrite.Aim.Get(), gun->LeftHandOverwrite.Crouch.Get(),
        gun->LeftHandOverwrite.LowCover.Get(), gun->LeftHandOverwrite.TallCover.Get()})
    if (grip) gap = std::min(gap, Distance(hand->Position(), grip->Position()));
  if (gap < std::numeric_limits<float>::max()) worst.grip = std::max(worst.grip, gap);
}

duskline::Actor* Player() {
  duskline::GameWorld* world = duskline::GameWorld::Instance();
  return world ? world->CurrentPlayer.Get() : nullptr;
}

/// The nearest living enemy; of the actor row `actorId` when that is not 0, and then a friend of that row (a freed
/// survivor) as well.
duskline::Actor* Nearest(int actorId = 0) {
  duskline::GameWorld* world = duskline::GameWorld::Instance();
  const duskline::Actor* player = Player();
  if (!world || !player) return nullptr;
  duskline::Actor* best = nullptr;
  float nearest = std::numeric_limits<float>::max();
  const auto consider = [&](const auto& bodies) {
    for (const auto& [id, ref] : bodies) {
      duskline::Actor* body = ref.Get();
      if (!body || !body->IsAlive() || (actorId && (!body->Info || body->Info->Id != actorId))) continue;
      const float d = Distance(body->GetTransform().Position(), player->GetTransform().Position());
      if (d < nearest) nearest = d, best = body;
    }
  };
  consider(world->currentEnemies);
  if (actorId) consider(world->currentFriends);
  return best;
}

/// Keeps the watching camera beside the body, looking at its hips, after every frame.
void Follow(Driver&) {
  Camera* camera = eye.Get();
  const duskline::Actor* body = watched.Get();
  const duskline::Actor* player = Player();
  if (body) Measure(*body);
  if (!camera || !body || held) return;
  // The body's hips, where it lies when it has fallen apart from its place.
  const duskline::CharacterMotor* motor = body->Motor();
  const Transform* hips = motor ? motor->GetBone(HumanBone::Hips) : nullptr;
  const Vec3 feet = hips ? Vec3(hips->Position().x, body->GetTransform().Position().y, hips->Position().z)
                         : body->GetTransform().Position();
  const Vec3 from = player ? player->GetTransform().Position() : feet - kForward;
  Vec3 across = Cross(kUp, Normalize(Vec3(feet.x - from.x, 0, feet.z - from.z)));
  if (Length(across) == 0) across = kRight;
  // A big body is watched from as much further off as it is bigger.
  const float scale = std::max(1.0f, body->GetTransform().LossyScale().y);
  const Vec3 at = feet + kUp * 0.8f * scale;
  camera->GetTransform().SetPosition(feet + (across * kWatchSide + kUp * kWatchHeight) * scale);
  camera->GetTransform().LookAt(at);
}

bool Watch(duskline::Actor* body, std::string& error) {
  if (!body) {
    error = "there is no enemy to watch";
    return false;
  }
  watched = body;
  held = false;
  NotePlaces(*body);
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
  auto key = [&r](const char* name, float Worst::*figure) {
    r.AddStateKey(name, [figure](Driver&) -> std::optional<Json> {
      if (!watched) return std::nullopt;
      return Json(std::round(worst.*figure * 1000) / 1000);
    });
  };
  key("rigDepth", &Worst::depth);
  key("rigStretch", &Worst::stretch);
  key("aimError", &Worst::aim);
  key("gripGap", &Worst::grip);
  key("rigDrift", &Worst::drift);
  key("pieceDepth", &Worst::pieceDepth);
  r.AddStateKey("pieces", [](Driver&) -> std::optional<Json> {
    if (!watched) return std::nullopt;
    return Json(static_cast<int>(piecesSeen.size()));
  });
  r.AddStateKey("pieceWorstAt", [](Driver&) -> std::optional<Json> {
    if (!watched) return std::nullopt;
    return Json(worst.deepestPiece);
  });
  r.AddStateKey("piecesLying", [](Driver&) -> std::optional<Json> {
    if (!watched) return std::nullopt;
    return Json(piecesLying);
  });
  r.AddStateKey("rigWorstAt", [](Driver&) -> std::optional<Json> {
    const duskline::Actor* body = watched.Get();
    if (!body) return std::nullopt;
    const duskline::CharacterMotor* motor = body->Motor();
    return Json(worst.deepest + "; " + worst.furthest +
                fmt::format("; now in state {}, aim target {}, arms aimed {}", static_cast<int>(body->state),
                            motor && motor->HasAimTarget(), motor && motor->GetIK().IsAimingArms()) +
                (motor ? fmt::format(" (arms at {:.2f}, weapon equip state {}, aiming its gun {}, seen {})",
                                     motor->GetIK().ArmAimIntensity(), static_cast<int>(motor->WeaponEquipState()),
                                     motor->IsAimingGun(), motor->IsVisible())
                       : std::string()));
  });

  Command watch;
  watch.usage = "watch [ACTOR_ID|hold|off]";
  watch.check = [](const Args& args) -> std::string {
    return args.empty() || (args.size() == 1 && (args[0] == "off" || args[0] == "hold" || ParseNumber(args[0])))
               ? ""
               : "takes nothing, an actor row, hold or off";
  };
  watch.run = [](Driver&, const Args& args, std::string& error) {
    held = !args.empty() && args[0] == "hold";
    if (args.empty()) return Watch(Nearest(), error);
    if (const auto id = ParseNumber(args[0])) return Watch(Nearest(static_cast<int>(*id)), error);
    if (held) {
      // What it shows from here on: a body rising from the ground before it was held is no fault.
      if (const duskline::Actor* body = watched.Get()) NotePlaces(*body);
      return true;
    }
    if (Camera* camera = eye.Get()) Destroy(camera->Owner());
    eye = nullptr;
    watched = nullptr;
    return true;
  };
  r.AddCommand("watch", std::move(watch));

  Command spawn;
  spawn.usage = "spawn-enemy ACTOR_ID [at SIDE AHEAD] [big] [live] [crawl]";
  spawn.check = [](const Args& args) -> std::string {
    std::string usage = "takes the id of an actor row, then at SIDE AHEAD, big, live or crawl";
    if (args.empty() || !ParseNumber(args[0])) return usage;
    for (size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "at" && i + 2 < args.size() && ParseNumber(args[i + 1]) && ParseNumber(args[i + 2])) {
        i += 2;
      } else if (args[i] != "big" && args[i] != "live" && args[i] != "crawl") {
        return usage;
      }
    }
    return "";
  };
  spawn.run = [](Driver&, const Args& args, std::string& error) {
    const duskline::Actor* player = Player();
    const auto id = static_cast<int>(*ParseNumber(args[0]));
    const duskline::ActorInfo* info = duskline::GameDataManager::FindActorInfo(id);
    if (!player || !info) {
      error = player ? "no actor row " + args[0] : "no battle";
      return false;
    }
    Vec3 place(0, 0, kSpawnAhead);
    bool big = false, live = false, crawl = false;
    for (size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "at") {
        place = Vec3(static_cast<float>(*ParseNumber(args[i + 1])), 0, static_cast<float>(*ParseNumber(args[i + 2])));
        i += 2;
      }
      big = big || args[i] == "big";
      live = live || args[i] == "live";
      crawl = crawl || args[i] == "crawl";
    }
    auto prefab = Asset<Template>::Load("Avatars/" + info->Prefab + (big ? "_BigBoss" : ""), &error);
    if (!prefab) return false;
    const Transform& at = player->GetTransform();
    const Vec3 position = at.Position() + at.Rotation() * place;
    SceneObject& body = prefab->Instantiate(position, at.Rotation() * Euler(0, 180, 0));
    auto* actor = body.GetComponent<duskline::Actor>();
    // The row's body as asked for, whatever variant the seed drew: a crawler rises out of the street upright and
    // drops onto its arms as the rise ends.
    actor->SetCrawling(crawl);
    actor->GroupId = duskline::GameHelper::GroupEnemyId;
    actor->Init(info, nullptr);
    // Listed as the spawner lists its enemies: the bot and homing rounds look among them.
    if (duskline::GameWorld* world = duskline::GameWorld::Instance()) world->currentEnemies[actor->UniqueId] = actor;
    if (duskline::CharacterMotor* motor = actor->Motor(); motor && !live) motor->StopAI();
    return Watch(actor, error);
  };
  r.AddCommand("spawn-enemy", std::move(spawn));

  Command knock;
  knock.usage = "knock [lethal]";
  knock.check = [](const Args& args) -> std::string {
    return args.empty() || (args.size() == 1 && args[0] == "lethal") ? "" : "takes nothing or lethal";
  };
  knock.run = [](Driver&, const Args& args, std::string& error) {
    duskline::Actor* body = watched.Get();
    duskline::Actor* player = Player();
    const duskline::WeaponInfo* grenade = duskline::GameDataManager::FindWeaponInfo(kGrenadeWeapon);
    if (!body || !player || !grenade) {
      error = "nothing watched to knock down";
      return false;
    }
    duskline::Hit blast;
    blast.Damage = args.empty() ? 1 : body->GetComponent<duskline::CharacterHealth>()->Health * 2 + 1;
    blast.Attacker = &player->Owner();
    blast.Type = duskline::HitType::Explosion;
    const Vec3 at = body->GetTransform().Position() + body->GetTransform().Rotation() * Vec3(0.4f, 0.3f, 0.5f);
    duskline::GameHelper::DoExplosion(at, 3, 400, *grenade, duskline::ShotOwner(player), blast);
    return true;
  };
  r.AddCommand("knock", std::move(knock));

  // One round from the player into the watched body's chest (or head).
  auto shoot = [](float pow, bool lethal, bool head, std::string& error) {
    duskline::Actor* body = watched.Get();
    duskline::Actor* player = Player();
    duskline::CharacterMotor* motor = body ? body->Motor() : nullptr;
    if (!motor || !player || !body->IsAlive()) {
      error = "nothing living watched to shoot";
      return false;
    }
    const Transform* struck = motor->GetBone(head ? HumanBone::Head : HumanBone::Chest);
    const Vec3 point = struck ? struck->Position() : body->GetTransform().Position() + kUp * 1.3f;
    const Vec3 from = player->GetTransform().Position() + kUp * 1.5f;
    duskline::Hit shot;
    shot.Attacker = &player->Owner();
    shot.Target = struck && struck->Owner().GetComponent<duskline::BodyPart>() ? &struck->Owner() : &body->Owner();
    shot.Type = duskline::HitType::Rifle;
    shot.Position = point;
    shot.Normal = Normalize(from - point);
    shot.Pow = pow;
    shot.Damage = lethal ? body->GetComponent<duskline::CharacterHealth>()->Health * 2 + 1 : 0.01f;
    body->Owner().SendMessage("OnHit", shot);
    return true;
  };

  Command kill;
  kill.usage = "kill [head]";
  kill.check = [](const Args& args) -> std::string {
    return args.empty() || (args.size() == 1 && args[0] == "head") ? "" : "takes nothing or head";
  };
  kill.run = [shoot](Driver&, const Args& args, std::string& error) { return shoot(5, true, !args.empty(), error); };
  r.AddCommand("kill", std::move(kill));

  Command push;
  push.usage = "shoot [PUSH]";
  push.check = [](const Args& args) -> std::string {
    const auto pow = args.size() == 1 ? ParseNumber(args[0]) : std::nullopt;
    return args.empty() || (pow && *pow >= 0) ? "" : "takes a push in newtons";
  };
  push.run = [shoot](Driver&, const Args& args, std::string& error) {
    return shoot(args.empty() ? 5.0f : static_cast<float>(*ParseNumber(args[0])), false, false, error);
  };
  r.AddCommand("shoot", std::move(push));

  // One round of the player's own gun at a part of the watched body, through the gun's ray and damage rules.
  Command fireAt;
  fireAt.usage = "fire-at head|chest|legs";
  fireAt.stepsFrames = true;
  fireAt.check = [](const Args& args) -> std::string {
    return args.size() == 1 && (args[0] == "head" || args[0] == "chest" || args[0] == "legs")
               ? ""
               : "takes head, chest or legs";
  };
  fireAt.run = [](Driver& driver, const Args& args, std::string& error) {
    duskline::Actor* body = watched.Get();
    duskline::Actor* player = Player();
    duskline::CharacterMotor* motor = player ? player->Motor() : nullptr;
    duskline::CharacterMotor* target = body ? body->Motor() : nullptr;
    duskline::BaseGun* gun = motor ? motor->ActiveWeapon().Gun() : nullptr;
    if (!gun || !target || !body->IsAlive()) {
      error = gun ? "nothing living watched to fire at" : "the player holds no gun";
      return false;
    }
    const HumanBone bone = args[0] == "head"    ? HumanBone::Head
                           : args[0] == "chest" ? HumanBone::Chest
                                                : HumanBone::LeftLowerLeg;
    // The player rises out of cover to aim; the gun is let fire once the aim is up.
    for (int frame = 0; frame < kFireAtAimFrames && !gun->IsAllowed(); ++frame) {
      motor->InputAim();
      driver.Idle(1);
    }
    if (!gun->IsAllowed()) {
      error = "the player's gun was not let fire";
      return false;
    }
    // Standing still, the aim settles: the spread of a body on the move has gone.
    for (int frame = 0; frame < kFireAtSettleFrames; ++frame) {
      motor->InputAim();
      driver.Idle(1);
    }
    const Transform* part = target->GetBone(bone);
    // The head's bone is at the neck, the shin's at the knee: the middle of the head, just below the knee.
    const float lift = bone == HumanBone::Head ? 0.12f : bone == HumanBone::Chest ? 0.0f : -0.1f;
    const Vec3 point = (part ? part->Position() : body->GetTransform().Position() + kUp) + kUp * lift;
    const int loaded = gun->LoadedBulletsLeft();
    // The camera aims the gun where the finger points: for this frame it aims where the script says.
    const bool fromCamera = motor->IsFiringFromCamera;
    motor->IsFiringFromCamera = false;
    motor->InputAim();
    gun->SetupRaycastThisFrame(gun->Origin(), point);
    gun->TryFireNow();
    driver.Idle(1);
    motor->IsFiringFromCamera = fromCamera;
    if (gun->LoadedBulletsLeft() >= loaded) {
      error = "the player's gun did not fire";
      return false;
    }
    return true;
  };
  r.AddCommand("fire-at", std::move(fireAt));
  r.AddStateKey("watchedHealth", [](Driver&) -> std::optional<Json> {
    const duskline::Actor* body = watched.Get();
    const duskline::CharacterHealth* health = body ? body->GetComponent<duskline::CharacterHealth>() : nullptr;
    if (!health) return std::nullopt;
    return Json(std::round(health->Health * 1000) / 1000);
  });
  r.AddStateKey("watchedHips", [](Driver&) -> std::optional<Json> {
    const duskline::Actor* body = watched.Get();
    const Transform* hips = body ? Hips(*body) : nullptr;
    if (!hips) return std::nullopt;
    return Json(std::round((hips->Position().y - body->GetTransform().Position().y) * 1000) / 1000);
  });
  return true;
}();

}  // namespace
}  // namespace dusk::dev
