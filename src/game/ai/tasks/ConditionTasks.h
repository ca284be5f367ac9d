#pragma once
// The conditions the graphs branch on. Comparisons are value OP target with `GameHelper::DoCompareByType`.

#include <string>

#include "game/ai/ActorUtils.h"
#include "game/ai/tasks/AITask.h"
#include "game/core/CompareType.h"

namespace dusk {
class Transform;
}

namespace duskline {

/// The target parameter holds a body.
class CheckOwnedTarget final : public BodyCondition {
 public:
  TargetParam TargetMotor;
  static void Describe(dusk::Schema<CheckOwnedTarget>& s);

 protected:
  bool OnCheck() override;
};

class CheckTargetIsPlayer final : public BodyCondition {
 public:
  TargetParam TargetMotor;
  static void Describe(dusk::Schema<CheckTargetIsPlayer>& s);

 protected:
  bool OnCheck() override;
};

/// The target has this agent under its crosshair.
class CheckTargetAim final : public BodyCondition {
 public:
  TargetParam TargetMotor;
  static void Describe(dusk::Schema<CheckTargetAim>& s);

 protected:
  bool OnCheck() override;
};

class CheckInSight final : public BodyCondition {
 public:
  TargetParam TargetMotor;
  float Distance = 50;               ///< m
  float ObstacleIgnoreDistance = 1;  ///< m
  float FieldOfView = 160;           ///< degrees
  bool CheckObstructed = false;
  static void Describe(dusk::Schema<CheckInSight>& s);

 protected:
  bool OnCheck() override;
};

/// A clear line from the agent's aim origin to the target's head; obstacles near the target do not block.
class CheckSeeTarget final : public BodyCondition {
 public:
  TargetParam TargetMotor;
  float SeeTargetDistPercent = 0.7f;
  static void Describe(dusk::Schema<CheckSeeTarget>& s);

 protected:
  bool OnCheck() override;
};

class CheckSeeTargetWithAngleDistance final : public BodyCondition {
 public:
  TargetParam TargetMotor;
  float CheckAngle = 45;      ///< degrees
  float CheckDistance = 100;  ///< m
  bool CheckRayCast = false;
  bool IgnoreInCover = false;
  static void Describe(dusk::Schema<CheckSeeTargetWithAngleDistance>& s);

 protected:
  bool OnCheck() override;
};

/// The agent (or the target) is in cover.
class CheckCover final : public BodyCondition {
 public:
  bool CheckTarget = false;
  TargetParam TargetMotor;
  bool IsExcludeCoverOffset = false;
  static void Describe(dusk::Schema<CheckCover>& s);

 protected:
  bool OnCheck() override;
};

/// The actor's light, from its effect point, falls on the player.
class CheckLightTarget final : public BodyCondition {
 public:
  std::string lightEP;
  bool IgnoreInCover = false;
  static void Describe(dusk::Schema<CheckLightTarget>& s);

 protected:
  bool OnInit() override;
  bool OnCheck() override;

 private:
  dusk::Ref<Actor> player_;
  dusk::Ref<dusk::Transform> light_;
};

/// The player is nearer than `CheckDis`.
class CheckDistancePlayer final : public BodyCondition {
 public:
  float CheckDis = 0;  ///< m
  static void Describe(dusk::Schema<CheckDistancePlayer>& s);

 protected:
  bool OnInit() override;
  bool OnCheck() override;

 private:
  dusk::Ref<Actor> player_;
};

/// Compares how many targets of a kind stand within the radius.
class CheckRadius final : public BodyCondition {
 public:
  float Radius = 2;  ///< m
  duskline::FindType FindType = duskline::FindType::Enemy;
  int Amount = 1;
  CompareType Comparer = CompareType::EGreater;
  static void Describe(dusk::Schema<CheckRadius>& s);

 protected:
  bool OnCheck() override;
};

/// Compares the number of slaves of the agent (or the target).
class CheckSlave final : public BodyCondition {
 public:
  bool CheckTarget = false;
  TargetParam TargetMotor;
  int SlaveCount = 0;
  duskline::CompareType CompareType = duskline::CompareType::EGreater;
  static void Describe(dusk::Schema<CheckSlave>& s);

 protected:
  bool OnCheck() override;
};

/// Compares the health share, or with LossOfBlood the share lost since this condition was last true.
class CheckHealth final : public BodyCondition {
 public:
  bool LossOfBlood = false;
  float Threshold = 0.5f;
  duskline::CompareType CompareType = duskline::CompareType::ELesser;
  static void Describe(dusk::Schema<CheckHealth>& s);

 protected:
  bool OnCheck() override;

 private:
  float LastHealthDiff = 0;  ///< Share of the maximum lost when last true.
};

/// Compares the shots the body has fired with `FireCount` x the actor's attack-rate factor.
class CheckFiredCount final : public BodyCondition {
 public:
  dusk::Param<int> FireCount = 0;
  duskline::CompareType CompareType = duskline::CompareType::ELesser;
  static void Describe(dusk::Schema<CheckFiredCount>& s);

 protected:
  bool OnCheck() override;
};

/// A friend is in the gun's line of fire; true without a gun.
class CheckHitFriend final : public BodyCondition {
 public:
  static void Describe(dusk::Schema<CheckHitFriend>&) {}

 protected:
  bool OnCheck() override;
};

/// The gun's magazine is empty; true without a gun.
class CheckMagEmpty final : public BodyCondition {
 public:
  static void Describe(dusk::Schema<CheckMagEmpty>&) {}

 protected:
  bool OnCheck() override;
};

/// The blackboard cooldown `CD` has passed since `EnterTime`.
class CheckCD final : public BodyCondition {
 public:
  dusk::Param<float> EnterTime = 0.0f;  ///< game s
  dusk::Param<float> CD = 3.0f;         ///< s
  bool FirstTimeTrue = true;
  static void Describe(dusk::Schema<CheckCD>& s);

 protected:
  bool OnInit() override;
  bool OnCheck() override;
};

/// True once per cooldown: a true answer restarts it.
class CheckCooldown final : public BodyCondition {
 public:
  float LastTime = -100;         ///< game s
  float CooldownTime = 3;        ///< s
  bool IsSupportMadness = true;  ///< Declared for graphs; not read.
  static void Describe(dusk::Schema<CheckCooldown>& s);

 protected:
  bool OnCheck() override;
};

class CheckTransparent final : public BodyCondition {
 public:
  static void Describe(dusk::Schema<CheckTransparent>&) {}

 protected:
  bool OnCheck() override;
};

class CheckNextAreaTargetUsed final : public BodyCondition {
 public:
  static void Describe(dusk::Schema<CheckNextAreaTargetUsed>&) {}

 protected:
  bool OnCheck() override;
};

/// Always false.
class CheckBossShowing final : public BodyCondition {
 public:
  static void Describe(dusk::Schema<CheckBossShowing>&) {}

 protected:
  bool OnCheck() override { return false; }
};

/// Always true.
class CheckInPlayerFoundMode final : public BodyCondition {
 public:
  static void Describe(dusk::Schema<CheckInPlayerFoundMode>&) {}

 protected:
  bool OnCheck() override { return true; }
};

}  // namespace duskline
