// The game on the tool's driver, brought to what a bench measures by the game's own road: the menu's controls are
// tapped through the real pointer path, the battle is the one Play starts, and its enemies come from the spawner's
// own creation at the zone's spawn points.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "dev/Benches.h"
#include "dev/Driver.h"
#include "dev/Objects.h"
#include "dev/Registry.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/WeaponDescription.h"
#include "game/data/ActorInfo.h"
#include "game/data/GameDataManager.h"
#include "game/meta/GameMenu.h"
#include "game/weapons/BaseGun.h"

namespace dusk::dev {
namespace {

constexpr int kFps = 30;
constexpr float kMenuWithin = 20.0f;    ///< Virtual seconds the first menu may take to come up.
constexpr int kSettleFrames = 15;       ///< Frames the menu stands with nothing over Play before it is tapped.
constexpr float kBattleWithin = 20.0f;  ///< Virtual seconds from Play to the battle.
constexpr float kChestHeight = 1.2f;    ///< m above an enemy's feet where it counts as seen.
constexpr float kAimSweep = 0.12f;      ///< The finger's sweep either side of the pad's middle, 0..1 of the width.
constexpr float kAimLift = 0.04f;       ///< Its sweep up and down.
constexpr int64_t kSweepFrames = 120;   ///< Frames of one sweep across and back.
constexpr int64_t kBurstFrames = 24;    ///< Frames the finger stays down at a time...
constexpr int64_t kLiftedFrames = 6;    ///< ...and up in between.
constexpr uint64_t kSpreadSeed = 20;    ///< Of the spread round spawn points, apart from the game's generator.

duskline::GameWorld* BattleWorld() { return duskline::GameWorld::Instance(); }

duskline::EnemySpawner* Spawner() {
  duskline::GameWorld* world = BattleWorld();
  return world ? world->enemySpawner.Get() : nullptr;
}

}  // namespace

BenchGame::BenchGame(IVec2 size) : spread_(kSpreadSeed) {
  DriverOptions options;
  options.size = size;
  options.fps = kFps;
  options.awaitSoundRenders = false;
  driver_ = std::make_unique<Driver>(options);
}

BenchGame::~BenchGame() { driver_.reset(); }

bool BenchGame::Start(std::string& error, bool newPlayer, int playerLevel) {
  const Command* tutorial = Registry::Get().FindCommand("tutorial");
  const Command* pref = Registry::Get().FindCommand("pref");
  if ((!newPlayer && !tutorial) || (playerLevel > 0 && !pref)) {
    error = "the tool has no tutorial or pref command";
    return false;
  }
  auto profile = [&](std::string& e) {
    return (newPlayer || tutorial->run(*driver_, {"done"}, e)) &&
           (playerLevel <= 0 || pref->run(*driver_, {"AdditionalLevel", std::to_string(playerLevel)}, e));
  };
  if (!driver_->Start(error, profile)) return false;
  // The driver keeps its own record of errors for scripts; a bench keeps this one.
  log::SetObserver([this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error || level == LogLevel::Exception) errors_.emplace_back(message);
  });
  return true;
}

bool BenchGame::CanTap(const std::string& name) const {
  bool tappable = false;
  ForEachLiveObject([&](const SceneObject& o) {
    if (!tappable && o.Name() == name) tappable = UiSystem::Get().TapPoint(o).has_value();
  });
  return tappable;
}

bool BenchGame::Tap(const std::string& name, std::string& error) {
  const Command* tap = Registry::Get().FindCommand("tap");
  if (!tap) {
    error = "the tool has no tap";
    return false;
  }
  return tap->run(*driver_, {name}, error);
}

bool BenchGame::RunUntil(const std::function<bool()>& done, float seconds) {
  const int64_t frames = static_cast<int64_t>(std::ceil(seconds * kFps));
  for (int64_t i = 0; i < frames; ++i) {
    if (done()) return true;
    driver_->Frame({}, false);
  }
  return done();
}

bool BenchGame::ShowMenu(std::string& error, int& frames) {
  const int limit = static_cast<int>(std::ceil(kMenuWithin * kFps));
  for (frames = 1; frames <= limit; ++frames) {
    driver_->Frame({}, true);
    bool shown = false;
    ForEachLiveObject([&](const SceneObject& o) { shown = shown || (o.Name() == "Play" && o.ActiveInHierarchy()); });
    if (shown) return true;
  }
  error = "the menu's Play was never shown";
  return false;
}

bool BenchGame::ReachMenu(std::string& error) {
  // A new profile is greeted by the day's sign-in reward and offered a weapon a frame after the menu comes up; each
  // covers Play until taken or closed.
  const int limit = static_cast<int>(std::ceil(kMenuWithin * kFps));
  int settled = 0;
  for (int frame = 0; frame < limit; ++frame) {
    driver_->Frame({}, false);
    if (CanTap("Claim") && !Tap("Claim", error)) return false;
    if (CanTap("Close") && !Tap("Close", error)) return false;
    settled = CanTap("Play") && !CanTap("Close") && !CanTap("Claim") ? settled + 1 : 0;
    if (settled >= kSettleFrames) return true;
  }
  error = "the menu's Play never came up";
  return false;
}

bool BenchGame::EnterBattle(std::string& error, double* ms, int* frames) {
  if (!ReachMenu(error)) return false;
  const VirtualClock* clock = driver_->GetEngine().GetVirtualClock();
  const double startSeconds = clock ? clock->Monotonic() : 0;
  const double start = NowMs();
  if (!Tap("Play", error)) return false;
  const bool entered = RunUntil(
      [] {
        const duskline::GameMenu* menu = duskline::GameMenu::Instance();
        const duskline::GameWorld* world = BattleWorld();
        return menu && menu->state == duskline::GameState::Playing && world && world->PlayStarted() &&
               world->CurrentPlayer.Get();
      },
      kBattleWithin);
  if (!entered) {
    const duskline::GameMenu* menu = duskline::GameMenu::Instance();
    const duskline::GameWorld* world = BattleWorld();
    error = std::string("Play did not reach a battle: menu ") + (menu ? duskline::GameStateName(menu->state) : "none") +
            ", battle " + (world && world->PlayStarted() ? "started" : "not started") + ", player " +
            (world && world->CurrentPlayer.Get() ? "there" : "none");
    return false;
  }
  // The battle's own first frame.
  driver_->Frame({}, false);
  if (ms) *ms = NowMs() - start;
  if (frames && clock) *frames = static_cast<int>(std::lround((clock->Monotonic() - startSeconds) * kFps));

  // The plan's ordinary zombies, each with the spawn point its wave names.
  crowdActors_.clear();
  crowdPlaces_.clear();
  if (const duskline::EnemySpawner* spawner = Spawner())
    for (const auto& subLevel : spawner->levelInfoLists)
      for (const duskline::WaveInfo& wave : subLevel)
        for (const duskline::SpawnInfo& entry : wave.SpawnInfos) {
          const duskline::ActorInfo* info = duskline::GameDataManager::FindActorInfo(entry.Actor);
          if (!info || info->IsBoss || info->IsHelicopter) continue;
          crowdActors_.push_back(entry.Actor);
          crowdPlaces_.push_back(entry.Place);
        }
  if (crowdActors_.empty()) {
    error = "the map's waves have no ordinary zombie";
    return false;
  }
  return true;
}

void BenchGame::HoldWaves() {
  if (duskline::EnemySpawner* spawner = Spawner()) spawner->ExitBattle();
}

void BenchGame::KeepPlayerStanding() {
  duskline::GameWorld* world = BattleWorld();
  duskline::Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  if (duskline::CharacterMotor* motor = player ? player->Motor() : nullptr) motor->IsInvincible = true;
}

int BenchGame::TopUpEnemies(int count, int perFrame, float spread) {
  duskline::GameWorld* world = BattleWorld();
  duskline::EnemySpawner* spawner = Spawner();
  if (!world || !spawner || crowdActors_.empty()) return 0;
  int spawned = 0;
  for (int living = LivingEnemies(); living < count && spawned < perFrame; ++living, ++spawned) {
    const size_t at = nextCrowd_++ % crowdActors_.size();
    const std::string place = std::to_string(crowdPlaces_[at]);
    // A point the current zone lacks: one of the zone's enemy points instead.
    const Transform* anchor = nullptr;
    if (const Ref<Transform>* named = world->Anchors.Find(place)) anchor = named->Get();
    if (!anchor) anchor = world->GetRandomEnemySpawnPoint();
    if (!anchor) break;
    const Vec3 offset{spread_.Range(-spread, spread), 0.0f, spread_.Range(-spread, spread)};
    if (!spawner->AddEnemyToWorld(crowdActors_[at], place, anchor->Position() + offset, anchor->Rotation(),
                                  anchor->Rotation(), nullptr, 0))
      break;
  }
  return spawned;
}

int BenchGame::LivingEnemies() const {
  const duskline::GameWorld* world = BattleWorld();
  return world ? world->LivingEnemyCount() : 0;
}

int BenchGame::EnemiesInView() const {
  duskline::GameWorld* world = BattleWorld();
  if (!world) return 0;
  int seen = 0;
  for (const auto& [id, ref] : world->currentEnemies) {
    const duskline::Actor* actor = ref.Get();
    if (!actor || !actor->IsAlive()) continue;
    Vec3 viewPos;
    if (world->IsInView(actor->GetTransform().Position() + kUp * kChestHeight, viewPos)) ++seen;
  }
  return seen;
}

double BenchGame::Frame(bool draw) {
  const double start = NowMs();
  driver_->Frame({}, draw);
  return NowMs() - start;
}

double BenchGame::FiringFrame(bool draw) {
  const int64_t frame = firingFrame_++;
  const int64_t inBurst = frame % (kBurstFrames + kLiftedFrames);
  FrameInput input;
  if (frame == 0) {
    ForEachLiveObject([&](const SceneObject& o) {
      if (o.Name() != "AimPad") return;
      if (std::optional<Vec2> point = UiSystem::Get().TapPoint(o))
        aimCentre_ = driver_->GetEngine().GetInput().UvOf(*point);
    });
  }
  const float phase = static_cast<float>(frame % kSweepFrames) / static_cast<float>(kSweepFrames) * 2.0f * kPi;
  const Vec2 at = aimCentre_ + Vec2(std::sin(phase) * kAimSweep, std::sin(2.0f * phase) * kAimLift);
  if (inBurst < kBurstFrames) {
    input.pointer = aimDown_ ? FrameInput::Pointer::Move : FrameInput::Pointer::Down;
    aimDown_ = true;
  } else if (aimDown_) {
    input.pointer = FrameInput::Pointer::Up;
    aimDown_ = false;
  }
  input.uv = at;
  const double start = NowMs();
  driver_->Frame(input, draw);
  const double ms = NowMs() - start;
  CountShots();
  return ms;
}

void BenchGame::CountShots() {
  const duskline::GameWorld* world = BattleWorld();
  const duskline::Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  const duskline::CharacterMotor* motor = player ? player->Motor() : nullptr;
  const duskline::BaseGun* gun = motor ? motor->ActiveWeapon().Gun() : nullptr;
  const int loaded = gun ? gun->LoadedBulletsLeft() : -1;
  // A reload or a change of gun raises the count; only a fall is shots.
  if (loaded >= 0 && lastLoaded_ >= 0 && loaded < lastLoaded_) shots_ += lastLoaded_ - loaded;
  lastLoaded_ = loaded;
}

void BenchGame::ReportErrors(Json& figures) const {
  figures["logged_errors"] = static_cast<int64_t>(errors_.size());
  if (!errors_.empty()) figures["first_logged_error"] = errors_.front();
}

double RoundedMs(double ms) { return std::round(ms * 1000.0) / 1000.0; }

double Percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double rank = std::ceil(p / 100.0 * static_cast<double>(values.size()));
  const size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
  return values[std::min(index, values.size() - 1)];
}

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace dusk::dev
