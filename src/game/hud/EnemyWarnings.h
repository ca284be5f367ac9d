#pragma once
// HUD widgets that tell the player about enemies: a marker over each enemy aiming at the player (an exclamation
// mark for a normal shot, a countdown ring for a high-damage one), edge-of-screen arrows toward enemies out of view,
// and the health bar of the enemy under the crosshair. Markers are pooled and keyed by the enemy's UniqueId.

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/math/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ai/tasks/EnemyTips.h"

namespace dusk {
class ClipAnimation;
class Image;
class RectTransform;
class SceneObject;
class Template;
class Text;
class Transform;
}  // namespace dusk

namespace duskline {

class Actor;
class CharacterMotor;
class EnemyInViewWarning;

/// What both markers share: owner, enemy, life and placement.
class EnemyMarker : public dusk::Component {
 public:
  dusk::Ref<duskline::Actor> Enemy;
  float life = 0;  ///< s.
  bool showing = false;
  float startTime = 0;  ///< Scaled game time.

  void Open(EnemyInViewWarning& owner, Actor& enemy, float seconds);

 protected:
  /// Moves the marker over the enemy's head; false once it closed (enemy gone or dead, life over).
  bool Step();
  /// Returns the marker to the pool through its owner.
  virtual void Close() = 0;
  dusk::Ref<EnemyInViewWarning> owner_;
  /// The enemy's UniqueId, which still finds the owner's entry once the enemy itself is destroyed.
  int enemyId_ = 0;
};

class EnemyInViewPosItem : public EnemyMarker {
 public:
  dusk::Ref<dusk::SceneObject> ImgNormalTips;
  dusk::Ref<dusk::SceneObject> ImgBossTips;

  void Init(EnemyInViewWarning& owner, Actor& enemy, float seconds);
  static void Describe(dusk::Schema<EnemyInViewPosItem>& s);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  void OnCloseNormalEnemyAimTarget(Actor* actor);
  void Close() override;
};

class EnemyInViewPosTips : public EnemyMarker {
 public:
  dusk::Ref<dusk::Image> ImgTips;
  dusk::Ref<dusk::Image> ImgTipIcon;
  dusk::Ref<dusk::Text> TextTipTime;
  dusk::Ref<dusk::Image> ImgTimerProgress;  ///< Radial fill from 0 to 1 over the life.
  EnemyHighTipType tipType = EnemyHighTipType::DependOnWeapon;

  void Init(EnemyInViewWarning& owner, const EnemyHighTipParm& parm);
  static void Describe(dusk::Schema<EnemyInViewPosTips>& s);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  void OnCloseHighEnemyAimTarget(Actor* actor);
  void Close() override;
};

class EnemyInViewWarning : public dusk::Component {
 public:
  dusk::Ref<dusk::RectTransform> Placement;  ///< The rectangle markers are placed in.
  dusk::Asset<dusk::Template> TipsPrefab;
  dusk::Asset<dusk::Template> SniperTipsPrefab;
  dusk::OrderedMap<int, dusk::Ref<EnemyInViewPosItem>> NormalTipsDic;  ///< By enemy UniqueId.
  dusk::OrderedMap<int, dusk::Ref<EnemyInViewPosTips>> HighTipsDic;    ///< By enemy UniqueId.

  /// Returns the marker of the enemy with that UniqueId to the pool, if there is one.
  void CloseNormalTip(int enemyId);
  void CloseHighTip(int enemyId);
  /// Places `marker` over a world point, inside the placement rectangle.
  void PlaceOver(dusk::Transform& marker, dusk::Vec3 world) const;

  static void Describe(dusk::Schema<EnemyInViewWarning>& s);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void OnNormalEnemyAimTarget(Actor* enemy, float seconds);
  void OnHighDamageEnemyAimTarget(const EnemyHighTipParm& parm);
  void OnExitBattle();
  dusk::SceneObject* SpawnMarker(const dusk::Asset<dusk::Template>& prefab);
};

/// Arrows at the screen's edge toward enemies out of view, sized by distance.
class EnemyPosTipsManager : public dusk::Component {
 public:
  dusk::Ref<dusk::RectTransform> Placement;
  std::vector<dusk::Ref<dusk::RectTransform>> Tips;  ///< The most arrows shown at once.

  /// The arrow scale for an enemy distance (metres).
  static float ArrowScale(float distance);

  static void Describe(dusk::Schema<EnemyPosTipsManager>& s);

 protected:
  void OnFrame() override;
};

/// The health bar of the enemy under the crosshair.
class EnemyHpHandler : public dusk::Component {
 public:
  dusk::Ref<dusk::ClipAnimation> EnemyHPAnim;  ///< Clips "EnemyHPIn" and "EnemyHPOut".
  dusk::Ref<dusk::Image> ImgEnemyHPValue;

  CharacterMotor* Target() const;

  static void Describe(dusk::Schema<EnemyHpHandler>& s);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  void OnEnterAim(CharacterMotor* motor);
  void OnExitAim();
  void Play(const char* clip);

  dusk::Ref<CharacterMotor> target_;
  bool lastTargetNull_ = true;
};

}  // namespace duskline
