#pragma once
// Target choice, summons, see-through looks, light effects, cooldowns and waits, forced death and weapon switching.

#include <cstdint>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Asset.h"
#include "game/ai/ActorUtils.h"
#include "game/ai/tasks/AITask.h"

namespace duskline {

/// Picks the target of the given kind in a view cone; clears it when none is found.
class FindTarget final : public BodyAction {
 public:
  FindType FindTargetType = FindType::Player;
  TargetParam TargetMotor;
  float Angle = 45;      ///< degrees
  float Distance = 100;  ///< m
  bool CheckRayCast = false;
  static void Describe(dusk::Schema<FindTarget>& s);

 protected:
  void OnExecute() override;
};

class GiveUpTarget final : public BodyAction {
 public:
  TargetParam TargetMotor;
  static void Describe(dusk::Schema<GiveUpTarget>& s);

 protected:
  void OnExecute() override;
};

/// Summons allies of the agent at its pose; they die with it.
class SummonActor final : public BodyAction {
 public:
  int ActorId = 0;
  int ActorCount = 1;
  bool useEnemySummonPoint = true;  ///< Declared for graphs; not read.
  static void Describe(dusk::Schema<SummonActor>& s);

 protected:
  void OnExecute() override;
};

/// Named by graphs; spawns nothing.
class SummonAllPoints final : public BodyAction {
 public:
  static void Describe(dusk::Schema<SummonAllPoints>&) {}

 protected:
  void OnExecute() override { EndAction(true); }
};

/// Named by graphs; spawns nothing.
class SummonFromBarracks final : public BodyAction {
 public:
  int SummondCount = 3;
  static void Describe(dusk::Schema<SummonFromBarracks>& s);

 protected:
  void OnExecute() override { EndAction(true); }
};

/// Alternates the see-through look: each run makes one switch after its wait (`Duration` seen through, `CD` not).
class ChangeTransparent final : public BodyAction {
 public:
  float Duration = 0;  ///< s
  float CD = 0;        ///< s
  static void Describe(dusk::Schema<ChangeTransparent>& s);

 protected:
  bool OnInit() override;
  void OnUpdate() override;

 private:
  bool isTransparent_ = false;
  float enterTime_ = 0;
  float exitTime_ = 0;
};

class EnterTransparent final : public BodyAction {
 public:
  static void Describe(dusk::Schema<EnterTransparent>&) {}

 protected:
  void OnExecute() override;
};

class ExitTransparent final : public BodyAction {
 public:
  static void Describe(dusk::Schema<ExitTransparent>&) {}

 protected:
  void OnExecute() override;
};

/// Spawns light effects bound to the actor's effect points and lists them in `LightGOs`.
class SpawnCheckLight final : public BodyAction {
 public:
  std::vector<dusk::Asset<dusk::Template>> Effects;
  ObjectListParam LightGOs;
  static void Describe(dusk::Schema<SpawnCheckLight>& s);

  /// Whether a listed effect is still in the use it was listed for (not returned, not handed to another user).
  static bool IsListedUse(const dusk::SceneObject& effect);

 protected:
  void OnExecute() override;
};

/// Returns the effects `LightGOs` lists, those still in their listed use only.
class DespawnCheckLight final : public BodyAction {
 public:
  ObjectListParam LightGOs;
  static void Describe(dusk::Schema<DespawnCheckLight>& s);

 protected:
  void OnExecute() override;
};

enum class FinishStatus { Success = 0, Failure = 1 };

/// Waits `waitTime` plus an offset drawn anew every tick, scaled by the actor's cooldown factor.
class WaitCD final : public BodyAction {
 public:
  dusk::Param<float> waitTime = 1.0f;  ///< s
  FinishStatus finishStatus = FinishStatus::Success;
  float RandomOffsetMin = 0;  ///< s
  float RandomOffsetMax = 0;  ///< s
  static void Describe(dusk::Schema<WaitCD>& s);

 protected:
  void OnUpdate() override;
};

/// Restarts the cooldown that CheckCD reads.
class EnterCD final : public BodyAction {
 public:
  dusk::Param<float> EnterTime = 0.0f;  ///< game s
  static void Describe(dusk::Schema<EnterCD>& s);

 protected:
  void OnExecute() override;
};

/// Kills the body at once, without a hit.
class ForceDead final : public BodyAction {
 public:
  static void Describe(dusk::Schema<ForceDead>&) {}

 protected:
  void OnExecute() override;
};

class TakeWeapon final : public BodyAction {
 public:
  int Index = 0;
  static void Describe(dusk::Schema<TakeWeapon>& s);

 protected:
  void OnExecute() override;
};

/// The body's death will move the tutorial on to the cover change.
class SetGuideChangeCoverOnDead final : public BodyAction {
 public:
  static void Describe(dusk::Schema<SetGuideChangeCoverOnDead>&) {}

 protected:
  void OnExecute() override;
};

/// Named by graphs; no effect.
class ChangePatrolGroup final : public BodyAction {
 public:
  dusk::Param<int> GroupIndex = 0;  ///< Declared for graphs; not read.
  static void Describe(dusk::Schema<ChangePatrolGroup>& s);

 protected:
  void OnExecute() override { EndAction(true); }
};

/// Named by graphs; no effect.
class EnterPlayerFoundMode final : public BodyAction {
 public:
  static void Describe(dusk::Schema<EnterPlayerFoundMode>&) {}

 protected:
  void OnExecute() override { EndAction(true); }
};

}  // namespace duskline
