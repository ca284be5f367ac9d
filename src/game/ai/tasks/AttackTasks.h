#pragma once
// Tasks that make a body aim, warn the player, shoot, strike, throw and explode. Aiming and firing tasks equip the
// weapon on demand; enemy-side agents raise the HUD's aim warnings (EnemyTips.h).

#include <array>

#include "game/ai/tasks/AITask.h"
#include "game/ai/tasks/EnemyTips.h"
#include "game/characters/CharacterMotor.h"

namespace duskline {

/// What the ground and the air variants of aiming and firing share.
namespace AimRules {
/// A random aim duration, lengthened for enemies while the run's time-slow bonus is on.
float AimDuration(float min, float max, bool useFireDelay, const Actor* self);
void RaiseAimWarnings(Actor* self, EnemyFireTipType kind, EnemyHighTipType icon, float duration);
/// An aborted aim takes its exclamation mark down at once; a finished one lets it run out.
void WithdrawAimWarning(Actor* self, EnemyFireTipType kind, bool interrupted);
/// The aim point turned from the body toward the target's head.
dusk::Vec3 TurnAimPoint(const CharacterMotor& body, dusk::Vec3 aimPoint, dusk::Vec3 head, float rotateSpeed);
/// The burst's exclamation mark, shown for `seconds` (enemy side only).
void AnnounceBurst(Actor* self, EnemyFireTipType kind, float seconds);
int SideOf(const Actor* actor);
}  // namespace AimRules

/// The fields of an aim, the same on the ground (`Aim`) and in the air (`AirAim`).
struct AimFields {
  TargetParam TargetMotor;
  float DurationMin = 0;        ///< s
  float DurationMax = 0;        ///< s
  float RotateSpeed = 6;        ///< Interpolation factor of the aim point, and the body's turn speed.
  float WarningGuideDelay = 0;  ///< s
  bool SendEnemyWarningGuide = false;
  bool AimFirstPos = false;
  bool UseFireDelay = false;
  EnemyFireTipType FireTipType = EnemyFireTipType::None;
  EnemyHighTipType TipType = EnemyHighTipType::DependOnWeapon;

  template <typename T>
  static dusk::Schema<T>& DescribeAim(dusk::Schema<T>& s) {
    return s.Field("TargetMotor", &T::TargetMotor)
        .Field("DurationMin", &T::DurationMin)
        .Field("DurationMax", &T::DurationMax)
        .Field("RotateSpeed", &T::RotateSpeed)
        .Field("WarningGuideDelay", &T::WarningGuideDelay)
        .Field("SendEnemyWarningGuide", &T::SendEnemyWarningGuide)
        .Field("AimFirstPos", &T::AimFirstPos)
        .Field("UseFireDelay", &T::UseFireDelay)
        .Field("FireTipType", &T::FireTipType)
        .Field("TipType", &T::TipType);
  }

 protected:
  /// The tutorial's enemy warning, once per run, at the first tick `WarningGuideDelay` after the start.
  void ReportWarningGuide();

  float duration_ = 0;
  float startTime_ = 0;
  dusk::Vec3 aimPoint_{0.0f};
  bool guideSent_ = false;
  bool firstAimDone_ = false;
};

/// The fields of a burst of fire, the same on the ground (`Fire`) and in the air (`AirFire`).
struct FireFields {
  bool CheckTarget = true;
  TargetParam TargetMotor;
  bool IsOnce = false;
  float DurationMin = 0;  ///< s
  float DurationMax = 0;  ///< s
  bool AimTarget = true;
  bool PingPongFire = false;
  float PingPongAngle = 60;  ///< degrees
  bool UseEnemyPosPingPong = false;
  WeaponFireSlot FireSlot = WeaponFireSlot::All;
  bool IsGrenade = false;
  EnemyFireTipType FireTipType = EnemyFireTipType::None;

  template <typename T>
  static dusk::Schema<T>& DescribeFire(dusk::Schema<T>& s) {
    return s.Field("CheckTarget", &T::CheckTarget)
        .Field("TargetMotor", &T::TargetMotor)
        .Field("IsOnce", &T::IsOnce)
        .Field("DurationMin", &T::DurationMin)
        .Field("DurationMax", &T::DurationMax)
        .Field("AimTarget", &T::AimTarget)
        .Field("PingPongFire", &T::PingPongFire)
        .Field("PingPongAngle", &T::PingPongAngle)
        .Field("UseEnemyPosPingPong", &T::UseEnemyPosPingPong)
        .Field("FireSlot", &T::FireSlot)
        .Field("IsGrenade", &T::IsGrenade)
        .Field("FireTipType", &T::FireTipType);
  }

 protected:
  /// One firing tick, the aim already set: a grenade thrown toward the target's feet (none without a target), or a
  /// shot unless it would hit the body's own side. True when the burst is over: a friend in the line of fire, a
  /// reload, a single shot or a grenade.
  bool Shoot(CharacterMotor& body, const CharacterMotor* target, const Actor* self) const;

  float duration_ = 0;
  float startTime_ = 0;
  dusk::Vec3 aimPoint_{0.0f};  ///< The sweep's centre and the aim without a target.
  float sweepRate_ = 0;        ///< degrees per second; the air form draws its sign
};

/// Turns the aim point toward the target's head over a random duration; fails when a friend is in the line of
/// fire or the body reloads.
class Aim final : public BodyAction, public AimFields {
 public:
  bool OnlyFireAim = false;

  static void Describe(dusk::Schema<Aim>& s);

 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop(bool interrupted) override;
};

/// Only the warning of an aim, for its duration.
class JustShowWarning final : public BodyAction {
 public:
  TargetParam TargetMotor;
  bool CheckTarget = true;
  float DurationMin = 0;  ///< s
  float DurationMax = 0;  ///< s
  bool UseFireDelay = false;
  EnemyFireTipType FireTipType = EnemyFireTipType::None;
  EnemyHighTipType TipType = EnemyHighTipType::DependOnWeapon;

  static void Describe(dusk::Schema<JustShowWarning>& s);

 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop(bool interrupted) override;

 private:
  float duration_ = 0;
  float startTime_ = 0;
};

/// Fires at the target (or sweeps, or throws a grenade) for a duration.
class Fire final : public BodyAction, public FireFields {
 public:
  dusk::Param<float> Duration;  ///< s, used only when bound.
  bool OnlyFireAim = false;
  bool AimTargetFeet = false;

  static void Describe(dusk::Schema<Fire>& s);

 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop(bool interrupted) override;
};

/// Strikes with the body's melee weapon whenever it is ready, for a duration.
class MeleeAttack final : public BodyAction {
 public:
  bool CheckTarget = true;
  TargetParam TargetMotor;
  bool IsOnce = false;
  float DurationMin = 0;  ///< s
  float DurationMax = 0;  ///< s
  bool AimTarget = true;
  WeaponFireSlot FireSlot = WeaponFireSlot::All;

  static void Describe(dusk::Schema<MeleeAttack>& s);

 protected:
  void OnExecute() override;
  void OnUpdate() override;

 private:
  float duration_ = 0;
  float startTime_ = 0;
  dusk::Vec3 aimPoint_{0.0f};
};

/// Deals the agent's enemy damage straight to the target body.
class HitPlayer final : public BodyAction {
 public:
  TargetParam TargetMotor;
  static void Describe(dusk::Schema<HitPlayer>& s);

 protected:
  void OnExecute() override;
};

/// Throws the body's next throwable along a computed path to the target's feet.
class ThrowGrenade final : public BodyAction {
 public:
  static constexpr int PathLength = 128;
  TargetParam TargetMotor;
  static void Describe(dusk::Schema<ThrowGrenade>& s);

 protected:
  void OnExecute() override;
  void OnUpdate() override;

 private:
  std::array<dusk::Vec3, PathLength> path_{};
  bool threw_ = false;  ///< A throw was asked for in this run.
};

/// Asks for a reload.
class Reload final : public BodyAction {
 public:
  static void Describe(dusk::Schema<Reload>&) {}

 protected:
  void OnExecute() override;
};

/// Blows up at the body's gun with its weapon's explosion, then dies.
class DoExplode final : public BodyAction {
 public:
  static void Describe(dusk::Schema<DoExplode>&) {}

 protected:
  void OnExecute() override;
};

/// Turns the agent (or its fire base) to face the target horizontally.
class LookAtTarget final : public BodyAction {
 public:
  TargetParam TargetMotor;
  bool UseFireBase = false;
  static void Describe(dusk::Schema<LookAtTarget>& s);

 protected:
  void OnExecute() override;
};

/// Adds a yaw to the agent's (or its fire base's) local rotation.
class SetAngleYOffset final : public BodyAction {
 public:
  TargetParam TargetMotor;                 ///< Declared for graphs; not read.
  dusk::Param<float> AngleYOffset = 0.0f;  ///< degrees
  bool UseFireBase = false;
  static void Describe(dusk::Schema<SetAngleYOffset>& s);

 protected:
  void OnExecute() override;
};

/// Sweeps the actor's fire base about the world up axis; with PingPong each run sweeps the other way.
class FireBaseRotate final : public BodyAction {
 public:
  float Angle = 360;   ///< degrees
  float Duration = 0;  ///< s
  bool PingPong = false;
  static void Describe(dusk::Schema<FireBaseRotate>& s);

 protected:
  bool OnInit() override;
  void OnExecute() override;
  void OnUpdate() override;

 private:
  dusk::Vec3 forward_{0, 0, 1};
  float startTime_ = 0;
  float rate_ = 0;  ///< degrees per second
};

/// Writes the extra aim delay of the time-slow bonus (0 without it) to `FireDelay`.
class GetFireDelay final : public BodyAction {
 public:
  dusk::Param<float> FireDelay = 0.0f;  ///< s
  static void Describe(dusk::Schema<GetFireDelay>& s);

 protected:
  void OnExecute() override;
};

}  // namespace duskline
