/*
 * Puts warning markers over enemies that aim at the player, points arrows at enemies out of view
 * and drives the aimed enemy's health bar. Aim events reach EnemyInViewWarning, which reuses the
 * marker listed under the enemy's UniqueId or spawns one, then calls its Init. From then on the
 * marker runs itself: its frame update calls Step, which follows the enemy through the owner's
 * PlaceOver and closes the marker when its time or its enemy is gone. Closing goes back through
 * the owner, so the dictionary entry and the spawned object go together. The arrows and the health
 * bar share no state with the markers.
 */
#include "game/hud/EnemyWarnings.h"

#include <cmath>
#include <string>

#include "engine/animation/ClipAnimation.h"
#include "engine/assets/Template.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/data/ActorInfo.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/hud/HudGeometry.h"

namespace duskline {

namespace {
const dusk::Vec3 kOffScreen{999999, 999999, 999999};  // until the marker's first update

// A null actor, an actor without a motor and a dead one all count as not living, so callers need
// no null check of their own.
bool IsLiving(const Actor* actor) {
  const CharacterMotor* motor = actor ? actor->Motor() : nullptr;
  return motor && motor->IsAlive;
}

// Null when there is no GameWorld, which the callers test before projecting anything.
dusk::Camera* BattleCamera() {
  GameWorld* world = GameWorld::Instance();
  return world ? world->MainCamera() : nullptr;
}
}  // namespace

// ---- Markers

void EnemyMarker::Open(EnemyInViewWarning& owner, Actor& enemy, float seconds) {
  // Every shared field is overwritten here, so a marker that served another enemy, or is still
  // showing for this one, starts a full new life.
  owner_ = &owner;
  Enemy = &enemy;
  enemyId_ = enemy.UniqueId;
  life = seconds;
  startTime = GameHelper::GameTime();
  showing = true;
}

bool EnemyMarker::Step() {
  // A marker that has closed may still get frame updates; this keeps it from closing a second
  // time.
  if (!showing) return false;
  Actor* enemy = Enemy.Get();
  // Life is measured from startTime: opened at 10 with a life of 2, the marker closes on the first
  // frame at 12 or later. A dead or vanished enemy closes it at once, whatever time is left.
  if (!IsLiving(enemy) || life <= GameHelper::GameTime() - startTime) {
    showing = false;
    Close();
    return false;
  }
  // If the owner or the "ef_02" point is missing, the marker stays where it was but keeps running,
  // and the result is still true.
  const EnemyInViewWarning* owner = owner_.Get();
  const dusk::Transform* head = enemy->EffectPoint("ef_02");
  if (owner && head) owner->PlaceOver(GetTransform(), head->Position());
  return true;
}

void EnemyInViewPosItem::Describe(dusk::Schema<EnemyInViewPosItem>& s) {
  s.Field("ImgNormalTips", &EnemyInViewPosItem::ImgNormalTips).Field("ImgBossTips", &EnemyInViewPosItem::ImgBossTips);
}

void EnemyInViewPosItem::OnCreated() {
  // The listener is tied to this object and method. OnDestroyed must remove the same pair, or the
  // dispatcher would keep an entry for a destroyed marker.
  EventDispatcher::AddEventListener(Texts::EventCloseNormalEnemyAimTarget,
                                    EventListener(*this, &EnemyInViewPosItem::OnCloseNormalEnemyAimTarget));
}

void EnemyInViewPosItem::OnDestroyed() {
  EventDispatcher::RemoveEventListener(Texts::EventCloseNormalEnemyAimTarget,
                                       EventListener(*this, &EnemyInViewPosItem::OnCloseNormalEnemyAimTarget));
}

void EnemyInViewPosItem::Init(EnemyInViewWarning& owner, Actor& enemy, float seconds) {
  Open(owner, enemy, seconds);
  // Both images are set on each Init because a reused marker may last have served the other kind
  // of enemy. An enemy without Info gets the normal image.
  const bool boss = enemy.Info && enemy.Info->IsBoss;
  if (dusk::SceneObject* o = ImgBossTips.Get()) o->SetActive(boss);
  if (dusk::SceneObject* o = ImgNormalTips.Get()) o->SetActive(!boss);
}

void EnemyInViewPosItem::OnFrame() { Step(); }

void EnemyInViewPosItem::OnCloseNormalEnemyAimTarget(Actor* actor) {
  // The event reaches each listening marker, so each one checks that the actor is its own. The
  // showing test matters too: a marker already closed still refers to its last enemy, and without
  // the test it could close the entry of the marker now serving that enemy.
  if (showing && actor && actor == Enemy.Get()) {
    showing = false;
    Close();
  }
}

void EnemyInViewPosItem::Close() {
  // Closing goes by the stored id rather than through Enemy, which may already be null here.
  // Without an owner nothing is despawned.
  if (EnemyInViewWarning* owner = owner_.Get()) owner->CloseNormalTip(enemyId_);
}

void EnemyInViewPosTips::Describe(dusk::Schema<EnemyInViewPosTips>& s) {
  s.Field("ImgTips", &EnemyInViewPosTips::ImgTips)
      .Field("ImgTipIcon", &EnemyInViewPosTips::ImgTipIcon)
      .Field("TextTipTime", &EnemyInViewPosTips::TextTipTime)
      .Field("ImgTimerProgress", &EnemyInViewPosTips::ImgTimerProgress);
}

void EnemyInViewPosTips::OnCreated() {
  EventDispatcher::AddEventListener(Texts::EventCloseHighEnemyAimTarget,
                                    EventListener(*this, &EnemyInViewPosTips::OnCloseHighEnemyAimTarget));
}

void EnemyInViewPosTips::OnDestroyed() {
  EventDispatcher::RemoveEventListener(Texts::EventCloseHighEnemyAimTarget,
                                       EventListener(*this, &EnemyInViewPosTips::OnCloseHighEnemyAimTarget));
}

void EnemyInViewPosTips::Init(EnemyInViewWarning& owner, const EnemyHighTipParm& parm) {
  // Open needs a live enemy, so with a null actor the marker keeps its earlier owner, enemy and
  // times. OnHighDamageEnemyAimTarget returns before this call in that case.
  if (Actor* enemy = parm.Actor.Get()) Open(owner, *enemy, parm.Duration);
  tipType = parm.Type;
  // A reused marker may still show the ring of its last countdown.
  if (dusk::Image* progress = ImgTimerProgress.Get()) progress->SetFillAmount(0);
}

void EnemyInViewPosTips::OnFrame() {
  // Step may just have handed this marker back through Close, so the ring is touched only when it
  // returns true. With a life of 4 and 1 second gone, the fill is 0.25.
  if (!Step()) return;
  if (dusk::Image* progress = ImgTimerProgress.Get())
    progress->SetFillAmount(life > 0 ? (GameHelper::GameTime() - startTime) / life : 1.0f);
}

void EnemyInViewPosTips::OnCloseHighEnemyAimTarget(Actor* actor) {
  if (showing && actor && actor == Enemy.Get()) {
    showing = false;
    Close();
  }
}

void EnemyInViewPosTips::Close() {
  if (EnemyInViewWarning* owner = owner_.Get()) owner->CloseHighTip(enemyId_);
}

// ---- EnemyInViewWarning

void EnemyInViewWarning::Describe(dusk::Schema<EnemyInViewWarning>& s) {
  s.Field("Placement", &EnemyInViewWarning::Placement)
      .Field("TipsPrefab", &EnemyInViewWarning::TipsPrefab)
      .Field("SniperTipsPrefab", &EnemyInViewWarning::SniperTipsPrefab);
}

void EnemyInViewWarning::OnCreated() {
  EventDispatcher::AddEventListener(Texts::EventNormalEnemyAimTarget,
                                    EventListener(*this, &EnemyInViewWarning::OnNormalEnemyAimTarget));
  EventDispatcher::AddEventListener(Texts::EventHighDamageEnemyAimTarget,
                                    EventListener(*this, &EnemyInViewWarning::OnHighDamageEnemyAimTarget));
  EventDispatcher::AddEventListener(Texts::EventOnExitBattle, EventListener(*this, &EnemyInViewWarning::OnExitBattle));
}

void EnemyInViewWarning::OnDestroyed() {
  EventDispatcher::RemoveEventListener(Texts::EventNormalEnemyAimTarget,
                                       EventListener(*this, &EnemyInViewWarning::OnNormalEnemyAimTarget));
  EventDispatcher::RemoveEventListener(Texts::EventHighDamageEnemyAimTarget,
                                       EventListener(*this, &EnemyInViewWarning::OnHighDamageEnemyAimTarget));
  EventDispatcher::RemoveEventListener(Texts::EventOnExitBattle,
                                       EventListener(*this, &EnemyInViewWarning::OnExitBattle));
}

// Takes an instance of the template from the battle's spawner, hangs it under the HUD and returns
// its object. The result is null when there is no battle, no template or no instance, and the
// callers then drop the warning.
dusk::SceneObject* EnemyInViewWarning::SpawnMarker(const dusk::Asset<dusk::Template>& prefab) {
  BattleManager* battle = BattleManager::Current;
  if (!battle || !prefab) return nullptr;
  dusk::Transform* marker = battle->GameFxSpawner(&prefab->Prototype(), dusk::Vec3(0), dusk::kIdentity);
  if (!marker) return nullptr;
  dusk::Transform* parent = Placement ? &Placement->GetTransform() : &GetTransform();
  // The spawner knows nothing of the HUD, so parent and scale are set here, before the rectangle
  // and the pose, which are relative to the parent.
  marker->SetParent(parent, false);
  marker->SetLocalScale(dusk::Vec3(1));
  // Spawned outside the HUD, the marker's canvas was a root one and fitted itself to the screen; back under the
  // HUD it takes the template's rectangle again, or its stretched rings would span the whole screen.
  const dusk::RectTransform* shape = prefab->Prototype().GetComponent<dusk::RectTransform>();
  dusk::RectTransform* rect = marker->Owner().GetComponent<dusk::RectTransform>();
  if (shape && rect) {
    rect->SetAnchors(shape->AnchorMin(), shape->AnchorMax());
    rect->SetPivot(shape->Pivot());
    rect->SetSizeDelta(shape->SizeDelta());
  }
  // The caller's Init does not place the marker; the first Step does. Until then this pose keeps
  // it from flashing at the parent's origin.
  marker->SetLocalPose(kOffScreen, dusk::kIdentity);
  return &marker->Owner();
}

void EnemyInViewWarning::OnNormalEnemyAimTarget(Actor* enemy, float seconds) {
  if (!enemy) return;
  EnemyInViewPosItem* marker = nullptr;
  // An entry can outlive its marker, in which case the reference yields null. That is treated like
  // no entry: a new marker is spawned and overwrites the stale reference.
  if (dusk::Ref<EnemyInViewPosItem>* entry = NormalTipsDic.Find(enemy->UniqueId)) marker = entry->Get();
  if (!marker) {
    dusk::SceneObject* object = SpawnMarker(TipsPrefab);
    marker = object ? object->GetComponent<EnemyInViewPosItem>() : nullptr;
    if (!marker) return;
    NormalTipsDic[enemy->UniqueId] = marker;
  }
  // A repeated warning for the same enemy lands here with the existing marker and restarts its
  // time, so an enemy has at most one normal marker.
  marker->Init(*this, *enemy, seconds);
}

void EnemyInViewWarning::OnHighDamageEnemyAimTarget(const EnemyHighTipParm& parm) {
  Actor* enemy = parm.Actor.Get();
  if (!enemy) return;
  // The boss warning is raised before the marker is looked up, so it goes out on each such event,
  // even when no marker can be spawned.
  if (enemy->Info && enemy->Info->IsBoss) EventDispatcher::TriggerEvent(Texts::EventEnemyHighDamageWarning);
  EnemyInViewPosTips* marker = nullptr;
  // Kept apart from NormalTipsDic, so one enemy can have a normal and a high-damage marker at the
  // same time.
  if (dusk::Ref<EnemyInViewPosTips>* entry = HighTipsDic.Find(enemy->UniqueId)) marker = entry->Get();
  if (!marker) {
    dusk::SceneObject* object = SpawnMarker(SniperTipsPrefab);
    marker = object ? object->GetComponent<EnemyInViewPosTips>() : nullptr;
    if (!marker) return;
    HighTipsDic[enemy->UniqueId] = marker;
  }
  marker->Init(*this, parm);
}

void EnemyInViewWarning::CloseNormalTip(int enemyId) {
  dusk::Ref<EnemyInViewPosItem>* entry = NormalTipsDic.Find(enemyId);
  if (!entry) return;
  // The marker is read out before Erase, because `entry` points into the dictionary and must not
  // be used afterwards. An unknown id has already returned, so closing twice does no harm.
  EnemyInViewPosItem* marker = entry->Get();
  NormalTipsDic.Erase(enemyId);
  if (BattleManager* battle = BattleManager::Current; battle && marker) battle->GameFxDespawner(&marker->Owner());
}

void EnemyInViewWarning::CloseHighTip(int enemyId) {
  dusk::Ref<EnemyInViewPosTips>* entry = HighTipsDic.Find(enemyId);
  if (!entry) return;
  // Same order as in CloseNormalTip: read the marker, erase the entry, then despawn.
  EnemyInViewPosTips* marker = entry->Get();
  HighTipsDic.Erase(enemyId);
  if (BattleManager* battle = BattleManager::Current; battle && marker) battle->GameFxDespawner(&marker->Owner());
}

void EnemyInViewWarning::OnExitBattle() {
  BattleManager* battle = BattleManager::Current;
  // The markers are despawned directly instead of through Close, which would erase entries from
  // the dictionary while this loop walks it. Clearing `showing` stops their Step and their close
  // events; the dictionaries are emptied after both loops.
  for (auto& [id, marker] : NormalTipsDic)
    if (EnemyInViewPosItem* m = marker.Get()) {
      m->showing = false;
      if (battle) battle->GameFxDespawner(&m->Owner());
    }
  for (auto& [id, marker] : HighTipsDic)
    if (EnemyInViewPosTips* m = marker.Get()) {
      m->showing = false;
      if (battle) battle->GameFxDespawner(&m->Owner());
    }
  NormalTipsDic.clear();
  HighTipsDic.clear();
}

void EnemyInViewWarning::PlaceOver(dusk::Transform& marker, dusk::Vec3 world) const {
  GameWorld* battleWorld = GameWorld::Instance();
  dusk::Camera* camera = BattleCamera();
  const dusk::RectTransform* placement = Placement.Get();
  if (!battleWorld || !camera || !placement) return;
  dusk::Vec3 viewport{0};
  // Called for the viewport point it writes; the returned answer is not used.
  battleWorld->IsInView(world, viewport);
  // Viewport to screen, then screen to the placement rectangle. If the last conversion fails, the
  // marker keeps its previous position.
  const dusk::Vec3 screen = camera->ViewportToScreenPoint(dusk::Vec3(viewport.x, viewport.y, 0));
  dusk::Vec2 local{0};
  if (HudGeometry::ScreenToLocal(*placement, dusk::Vec2(screen.x, screen.y), local))
    marker.SetLocalPosition(dusk::Vec3(local, 0));
}

// ---- EnemyPosTipsManager

void EnemyPosTipsManager::Describe(dusk::Schema<EnemyPosTipsManager>& s) {
  s.Field("Placement", &EnemyPosTipsManager::Placement).Field("Tips", &EnemyPosTipsManager::Tips);
}

float EnemyPosTipsManager::ArrowScale(float distance) {
  const float range = StaticDatas::EnemyTipDistanceMax - StaticDatas::EnemyTipDistanceMin;
  // Clamping keeps the scale between EnemyTipScaleMax at distance 0 and EnemyTipScaleMin from a
  // full range onward. An empty range would divide by zero, so it gives the smallest scale.
  const float t = range != 0 ? dusk::Clamp01(distance / range) : 1.0f;
  return dusk::Lerp(StaticDatas::EnemyTipScaleMax, StaticDatas::EnemyTipScaleMin, t);
}

void EnemyPosTipsManager::OnFrame() {
  const GameWorld* world = GameWorld::Instance();
  dusk::Camera* camera = BattleCamera();
  const dusk::RectTransform* placement = Placement.Get();
  // Arrow i shows entry i of the world's lists. Entries beyond the number of arrows are not shown,
  // and arrows beyond the entries are hidden.
  for (size_t i = 0; i < Tips.size(); ++i) {
    dusk::RectTransform* arrow = Tips[i].Get();
    if (!arrow) continue;
    // Position and distance come from two separate lists, so the index must lie within both.
    bool listed = world && camera && placement && i < world->OutOfViewPosList.size() &&
                  i < world->OutOfViewEnemyDistanceList.size();
    dusk::Vec2 local{0};
    if (listed) {
      const dusk::Vec2 v = world->OutOfViewPosList[i];
      // Clamping pulls a point outside the view to its border: (1.4, 0.5) becomes (1, 0.5), the
      // middle of the right edge.
      const dusk::Vec3 screen = camera->ViewportToScreenPoint(dusk::Vec3(dusk::Clamp01(v.x), dusk::Clamp01(v.y), 0));
      if (!HudGeometry::ScreenToLocal(*placement, dusk::Vec2(screen.x, screen.y), local)) listed = false;
    }
    if (!listed) {
      if (arrow->Owner().ActiveSelf()) arrow->Owner().SetActive(false);
      continue;
    }
    dusk::Transform& t = arrow->GetTransform();
    // Pose, scale and rotation are set before the arrow is activated below, so it never appears at
    // its old place. For a local point (100, 0) the angle is atan2(-100, 0), or -90 degrees, which
    // turns the arrow's up to the right.
    t.SetLocalPosition(dusk::Vec3(local, 0));
    t.SetLocalScale(dusk::Vec3(ArrowScale(world->OutOfViewEnemyDistanceList[i])));
    // The arrow's up points away from the rectangle's centre.
    if (dusk::Length(local) > 0)
      t.SetLocalRotation(dusk::AngleAxis(std::atan2(-local.x, local.y) * dusk::kRadToDeg, dusk::kForward));
    if (!arrow->Owner().ActiveSelf()) arrow->Owner().SetActive(true);
  }
}

// ---- EnemyHpHandler

void EnemyHpHandler::Describe(dusk::Schema<EnemyHpHandler>& s) {
  s.Field("EnemyHPAnim", &EnemyHpHandler::EnemyHPAnim).Field("ImgEnemyHPValue", &EnemyHpHandler::ImgEnemyHPValue);
}

CharacterMotor* EnemyHpHandler::Target() const { return target_.Get(); }

void EnemyHpHandler::OnCreated() {
  EventDispatcher::AddEventListener(Texts::EventOnEnterAim, EventListener(*this, &EnemyHpHandler::OnEnterAim));
  EventDispatcher::AddEventListener(Texts::EventOnExitAim, EventListener(*this, &EnemyHpHandler::OnExitAim));
}

void EnemyHpHandler::OnDestroyed() {
  EventDispatcher::RemoveEventListener(Texts::EventOnEnterAim, EventListener(*this, &EnemyHpHandler::OnEnterAim));
  EventDispatcher::RemoveEventListener(Texts::EventOnExitAim, EventListener(*this, &EnemyHpHandler::OnExitAim));
}

namespace {
bool IsCarrierMode() {
  const GameWorld* world = GameWorld::Instance();
  return world && world->IsCarrierMode;
}
}  // namespace

void EnemyHpHandler::Play(const char* clip) {
  if (dusk::ClipAnimation* animation = EnemyHPAnim.Get()) animation->Player().Play(clip);
}

void EnemyHpHandler::OnEnterAim(CharacterMotor* motor) {
  // Aiming again at the current target is ignored, so the clip does not restart. Moving straight
  // to another living target plays it again and replaces the target.
  if (IsCarrierMode() || !motor || motor == target_.Get() || !motor->IsAlive) return;
  Play("EnemyHPIn");
  target_ = motor;
}

void EnemyHpHandler::OnExitAim() {
  // Without a target there is no bar to take away, so the clip is not played.
  if (IsCarrierMode() || !target_) return;
  Play("EnemyHPOut");
  target_.Reset();
}

void EnemyHpHandler::OnFrame() {
  if (IsCarrierMode()) return;
  CharacterMotor* motor = target_.Get();
  Actor* actor = motor ? motor->GetActor() : nullptr;
  // A target outside the enemy group is handled like no target at all.
  if (actor && actor->GroupId == GameHelper::GroupEnemyId) {
    dusk::Image* fill = ImgEnemyHPValue.Get();
    if (motor->IsAlive) {
      if (fill) fill->SetFillAmount(actor->HealthFraction());
    } else {
      // Death empties the bar and drops the target here, without waiting for the exit-aim event.
      if (fill) fill->SetFillAmount(0);
      Play("EnemyHPOut");
      target_.Reset();
    }
    // Arms the branch below, which plays the closing clip once when the target is lost. Without
    // the flag the clip would restart on each frame with no target.
    lastTargetNull_ = false;
  } else if (!lastTargetNull_) {
    Play("EnemyHPOut");
    lastTargetNull_ = true;
  }
}

}  // namespace duskline
