#pragma once
// The player of `play until`: it sees the game as a person does (the controls that can be tapped, the battle
// through its camera), acts with one finger only (pressed, moved and lifted at screen points, as `tap` does), and
// decides once a frame. It reads the world and never changes it. Its chances come from the driver's seeded
// generator, never the clock, so one seed and one script give one game.
//
// Bot.cpp holds the command and the frame loop, BotPanels.cpp the answers to menus and panels, BotFight.cpp the
// battle: the target, the aim at a human's speed, the fire, the reload and the grenade.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "dev/Driver.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace dusk {
class SceneObject;
}

namespace duskline {
class Actor;
class GameWorld;
}  // namespace duskline

namespace dusk::dev {

struct BotOptions {
  /// Plays to be beaten: never fires, still revives once and answers the panels.
  bool holdFire = false;
  /// Raises the levels of the weapons it carries while the coins pay for them; the tutorial's steps are followed
  /// either way.
  bool upgrades = true;
};

class Bot {
 public:
  Bot(Driver& driver, BotOptions options);

  /// The input of the next frame.
  FrameInput Next();
  /// Lifts the finger when it is down; else a frame with no input.
  FrameInput Lift();

  // ---- How a person plays: times are real seconds, speeds screen pixels a second
  static constexpr float kPanelReactionMin = 0.4f;  ///< Before a new panel's button is tapped.
  static constexpr float kPanelReactionMax = 0.9f;
  static constexpr float kTapCooldown = 0.5f;        ///< After a tap, for the screen to answer it.
  static constexpr float kTargetReactionMin = 0.2f;  ///< Before a new target is followed.
  static constexpr float kTargetReactionMax = 0.45f;
  static constexpr float kAimGain = 8.0f;        ///< Finger speed per pixel of aim error, 1/s.
  static constexpr float kAimTopSpeed = 600.0f;  ///< Fastest finger.
  static constexpr float kHeadShare = 0.5f;      ///< Targets aimed at the head; the others at the chest.
  static constexpr float kFingerMargin =
      0.06f;  ///< Share of the screen kept from each edge before the finger is lifted.
  static constexpr float kScreenMargin = 0.04f;  ///< Share of the screen a target's point keeps from the edges.
  static constexpr int kCrowd = 3;               ///< Enemies near one another that are worth a grenade.
  static constexpr float kCrowdRadius = 3.0f;    ///< m around the target.
  /// With no enemy in sight, a magazine below this share of full is reloaded.
  static constexpr float kLullReload = 0.5f;
  /// s the finger stays up after the gun was found lowered, for the player to take its cover again.
  static constexpr float kBlockedPause = 1.5f;
  /// s of fire at one supply crate after which a person takes it for one the shots cannot claim and leaves it.
  static constexpr float kCrateGiveUp = 3.0f;
  /// s of turning toward a target off the screen after which a person takes it for one the view cannot be brought to
  /// (beside the player, beyond the aim's limits) and turns to another.
  static constexpr float kTurnGiveUp = 2.0f;
  /// m a crate's centre moves before it counts as another crate.
  static constexpr float kCrateMoved = 1.0f;
  /// Pixels of aim error at which a gun that fires on the finger's release (a sniper's scope) is let go at a crate.
  static constexpr float kReleaseOnTarget = 4.0f;
  /// s the scope stays raised at the eye before a release shot, for its picture to come to rest.
  static constexpr float kScopeSettle = 0.5f;
  /// Pixels of finger travel a stroke is given for each pixel between the crosshair and the target, when a gun that
  /// fires on release is put down away from its target.
  static constexpr float kStrokeRoom = 1.0f;
  /// Share of the screen a stroke's start keeps from the margin at which the finger is lifted.
  static constexpr float kStrokeSlack = 0.02f;
  static constexpr float kSightOvershoot = 0.3f;    ///< m a sight line runs on past the point it is drawn to.
  static constexpr float kSightLift = 0.15f;        ///< m above a bone where its body's surface is sighted too.
  static constexpr float kSightTop = 0.75f;         ///< Share of a hit box's half height above its centre sighted too.
  static constexpr Vec2 kScrollFrom{0.45f, 0.42f};  ///< Where a drag of the map list starts, 0..1 from the top left.
  static constexpr Vec2 kScrollTo{0.45f, 0.70f};
  static constexpr int kDragFrames = 8;         ///< Frames of a drag.
  static constexpr float kScrollSettle = 1.0f;  ///< s for the list to snap before the next look.

 private:
  FrameInput Press(Vec2 uv);
  FrameInput Move(Vec2 uv);
  /// A tap of that control: down now, up in the next frame.
  FrameInput Tap(const SceneObject& control);

  // ---- Panels and menus (BotPanels.cpp)
  /// The control a person would answer the screen with now, or none.
  const SceneObject* ChooseControl();
  /// Waits a reaction for a newly chosen control, then taps it; the frame's input.
  FrameInput Answer(const SceneObject& control);
  /// In the menu with Play hidden by a locked map: drags the map list toward the maps before it. False when
  /// there is nothing to scroll.
  bool ScrollToPlayable(FrameInput& input);

  // ---- Battle (BotFight.cpp)
  /// The battle's input this frame, or false when there is nothing to fight.
  bool Fight(FrameInput& input);
  /// The nearest living enemy in sight on screen, else the nearest in sight anywhere (to turn toward), else the
  /// nearest living one (to wait for where it will show); the enemy given up on is taken off the screen only when
  /// there is no other. None when none lives. `seen` tells whether the chosen one is in sight on screen.
  duskline::Actor* ChooseTarget(const duskline::GameWorld& world, bool& seen);
  /// The point of an enemy the bot shoots at, on the surface of its body: its head or chest as wanted when nothing
  /// stands between the camera and it, else whatever other part shows; false when none is in sight or there is no
  /// battle camera. A person aims at what shows above a cover, not at a chest behind it.
  bool SightPoint(const duskline::Actor& enemy, bool head, Vec3& point) const;
  /// A world point in the camera's viewport (0..1 from the bottom left; beyond it off screen, a screen's width to its
  /// side behind the camera); false without a battle camera.
  bool Project(Vec3 point, Vec2& viewport) const;
  /// With the gun in hand empty: the finger off the aim pad, then a tap of the first other slot whose gun is loaded;
  /// false when there is none (or a tap was just made), and the frame's input is left alone.
  bool SwitchToLoaded(const duskline::Actor& player, const std::vector<const SceneObject*>& controls,
                      FrameInput& input);
  /// The finger off the aim pad, then a tap of Reload; the frame's input. Always true: the frame is the battle's.
  bool TapReload(const std::vector<const SceneObject*>& controls, FrameInput& input);
  /// The finger toward `aim` (a viewport point on an enemy, or else on a crate): put down on the aim pad at
  /// `padPoint` (or, for a gun that fires when the finger lifts, at `StrokeStart`), then dragged so that the crosshair
  /// closes on it at a person's speed; the frame's input. A gun that fires when the finger lifts is let go once its
  /// scope is up and steady on an enemy (or on the crate's point) and it can fire again. Always true: the frame is the
  /// battle's.
  bool Steer(Vec2 aim, bool atEnemy, Vec2 padPoint, float dt, FrameInput& input);
  /// Where on the aim pad a stroke starts that must close `error` (screen pixels, y up, target minus crosshair) in
  /// one go: away from the target by as much, or less where the pad or the screen ends there; `padPoint` at worst.
  Vec2 StrokeStart(Vec2 padPoint, Vec2 error) const;
  /// The nearest unclaimed supply crate in sight on screen, as a viewport point; false when there is none. A crate
  /// given up on is passed over while it lies where it was given up.
  bool CrateInSight(Vec2& viewport);
  /// Living enemies within `kCrowdRadius` of that one, itself included.
  int CrowdAround(const duskline::GameWorld& world, const duskline::Actor& enemy) const;

  Driver& driver_;
  BotOptions options_;
  std::deque<FrameInput> queued_;  ///< Inputs of the frames to come, before any new decision.
  bool fingerDown_ = false;
  Vec2 finger_{0.5f};  ///< 0..1 from the top left.

  uint64_t answering_ = 0;      ///< The control a reaction runs for (`Ref::Key`); 0: none.
  float reactionLeft_ = 0;      ///< s before it is tapped.
  float cooldownLeft_ = 0;      ///< s before another tap.
  bool multipleTaken_ = false;  ///< The multiplied reward was asked for on the result panel in view.

  Ref<duskline::Actor> target_;
  bool aimHead_ = false;
  float targetReactionLeft_ = 0;  ///< s before the finger follows the new target.
  bool grenadeTaken_ = false;     ///< A grenade is out for the crowd around the target.
  float scopedFor_ = 0;           ///< s the gun in hand has been raised to the eye with the finger down.
  float releaseWait_ = 0;         ///< s of battle time before the next release shot, for the gun to be worked again.

  float turningFor_ = 0;                ///< s turned toward the target while it is off the screen.
  Ref<duskline::Actor> givenUpTarget_;  ///< The enemy the view could not be brought to.

  uint64_t shotCrate_ = 0;     ///< The crate last found in sight (`Ref::Key`); 0: none.
  Vec3 shotCrateAt_{0};        ///< Its centre then.
  float crateFiring_ = 0;      ///< s fired at it since it was first found there.
  uint64_t givenUpCrate_ = 0;  ///< The crate whose shots did not claim it; 0: none.
  Vec3 givenUpCrateAt_{0};     ///< Its centre when it was given up.
};

}  // namespace dusk::dev
