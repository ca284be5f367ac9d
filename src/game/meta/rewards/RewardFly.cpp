/*
 * Turns a reward request into a burst of icons that fly to a counter. RewardFlyTo::Menu looks up
 * the target and raises the event; EasyDiamondMove hears it and starts a routine that clones one
 * icon after another. Each clone's Init passes it to RunFlight, whose tween sequence carries the
 * icon to the target and then destroys it. No balance is changed on this path.
 */
#include "game/meta/rewards/RewardFly.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/hud/VisualRandom.h"
#include "game/meta/GameMenu.h"
#include "game/meta/rewards/RewardFlyTo.h"

namespace duskline {
namespace {

constexpr float kIconSize = 128;         // Canvas units, both sides.
constexpr float kBurstInterval = 0.02f;  // Scaled seconds between the icons of a burst.

// Registers the timing fields that both icon classes inherit from FlyTimings, so each template can
// carry its own ranges under the same names.
template <typename T>
void DescribeTimings(dusk::Schema<T>& schema) {
  schema.Field("UpTimeMin", &T::UpTimeMin)
      .Field("UpTimeMax", &T::UpTimeMax)
      .Field("DownTimeMin", &T::DownTimeMin)
      .Field("DownTimeMax", &T::DownTimeMax)
      .Field("StayTimeMin", &T::StayTimeMin)
      .Field("StayTimeMax", &T::StayTimeMax)
      .Field("FlyTimeMin", &T::FlyTimeMin)
      .Field("FlyTimeMax", &T::FlyTimeMax);
}

}  // namespace

// The upper bound of the range is exclusive, hence 12 for at most 11 icons. A negative count is
// kept as given and draws nothing, since Burst's loop never starts.
EasyDiamondParameter::EasyDiamondParameter(dusk::Vec3 spawnPosition, dusk::Vec3 targetPosition, DiamondSpawnerType type,
                                           int count, bool levelFly)
    : SpawnPosition(spawnPosition),
      TargetPosition(targetPosition),
      Type(type),
      Count(count == 0 ? VisualRandom().Range(8, 12) : count),
      IsLevelFly(levelFly) {}

void RewardFlyTo::Menu(const dusk::SceneObject& from, DiamondSpawnerType type) {
  Menu(from.GetTransform().Position(), type);
}

// The type chooses the picture only: the target is the coin icon whatever is flying.
void RewardFlyTo::Menu(dusk::Vec3 from, DiamondSpawnerType type) {
  GameMenu* menu = GameMenu::Instance();
  dusk::Image* coin = menu ? menu->ImgCoin.Get() : nullptr;
  if (!coin) return;
  EasyDiamondParameter parameter(from, coin->Owner().GetTransform().Position(), type, 0, false);
  EventDispatcher::TriggerEvent(Texts::EventSpawnUIDiamonds, parameter);
}

// The flight begins at the object's present local position, so the object must be placed before
// this call; Burst does that when it clones.
void RunFlight(dusk::SceneObject& object, FlyTimings& timings, dusk::Vec3 target, bool unscaled) {
  dusk::Transform& t = object.GetTransform();
  dusk::Random& random = VisualRandom();
  dusk::Vec3 start = t.LocalPosition();
  timings.positionTemp1 = start;
  timings.positionTemp2 = start;
  timings.upTime = random.Range(timings.UpTimeMin, timings.UpTimeMax);
  timings.downTime = random.Range(timings.DownTimeMin, timings.DownTimeMax);
  timings.stayTime = random.Range(timings.StayTimeMin, timings.StayTimeMax);
  timings.flyTime = random.Range(timings.FlyTimeMin, timings.FlyTimeMax);
  float aside = random.Range(50.0f, 100.0f);
  // An even chance sends the icon left or right, so a burst spreads to both sides, each icon 50 to
  // 100 units out.
  if (!(random.Next01() > 0.5f)) aside = -aside;
  float rise = random.Range(100.0f, 200.0f);
  // The top lies halfway to the landing point, which makes an arch. From (0, 0) with aside 80 and
  // rise 150 the icon climbs to (40, 150) and drops to (80, 0).
  timings.positionTemp1 = start + dusk::Vec3(aside / 2, rise, 0);
  timings.positionTemp2 = start + dusk::Vec3(aside, 0, 0);

  // The sequence ends well after this call, and the icon may have been destroyed with its canvas
  // by then, so completion goes through a Ref.
  dusk::Ref<dusk::SceneObject> self(&object);
  auto step = [unscaled](dusk::TweenRef tween) {
    tween.SetUnscaled(unscaled);
    return tween;
  };
  auto sequence = dusk::Tweens::Sequence(dusk::Ref<dusk::Object>(&object));
  // The third step moves the icon to where it already is, which serves as the pause. The last step
  // uses world space, as the target is given in it. With the default ranges a flight takes 1.2 to
  // 1.7 seconds.
  sequence.Append(step(dusk::Tweens::LocalMove(t, timings.positionTemp1, timings.upTime)))
      .Append(step(dusk::Tweens::LocalMove(t, timings.positionTemp2, timings.downTime)))
      .Append(step(dusk::Tweens::LocalMove(t, timings.positionTemp2, timings.stayTime)))
      .Append(step(dusk::Tweens::Move(t, target, timings.flyTime)))
      .SetUnscaled(unscaled)
      .OnComplete([self] {
        if (dusk::SceneObject* icon = self.Get()) dusk::World::Get().Destroy(*icon);
      });
}

void DiamondSpawner::Describe(dusk::Schema<DiamondSpawner>& schema) {
  schema.Field("ImgIcon", &DiamondSpawner::ImgIcon)
      .Field("SpriteDiamond", &DiamondSpawner::SpriteDiamond)
      .Field("SpriteCoin", &DiamondSpawner::SpriteCoin)
      .Field("SpriteExp", &DiamondSpawner::SpriteExp);
  DescribeTimings(schema);
}

void DiamondSpawner::Init(dusk::Vec3 targetPosition, DiamondSpawnerType type, bool levelFly) {
  isLevelFly = levelFly;
  if (dusk::Image* image = ImgIcon.Get()) {
    const std::string& sprite = type == DiamondSpawnerType::Diamond ? SpriteDiamond
                                : type == DiamondSpawnerType::Coin  ? SpriteCoin
                                                                    : SpriteExp;
    image->SetSprite(sprite);
    // A fixed size is set whatever the sprite's own dimensions, so the three kinds of icon come
    // out equally large.
    if (auto* rect = image->Owner().GetComponent<dusk::RectTransform>()) rect->SetSize({kIconSize, kIconSize});
  }
  RunFlight(Owner(), *this, targetPosition, true);
}

void ExpSpawer::Describe(dusk::Schema<ExpSpawer>& schema) {
  schema.Field("TextCoin", &ExpSpawer::TextCoin);
  DescribeTimings(schema);
}

void ExpSpawer::Init(dusk::Vec3 targetPosition, DiamondSpawnerType) {
  RunFlight(Owner(), *this, targetPosition, false);
}

void EasyDiamondMove::Describe(dusk::Schema<EasyDiamondMove>& schema) {
  schema.Field("DiamondSpawnerPrefab", &EasyDiamondMove::DiamondSpawnerPrefab)
      .Field("ExpSpawerPrefab", &EasyDiamondMove::ExpSpawerPrefab);
}

void EasyDiamondMove::OnStart() {
  EventDispatcher::AddEventListener(Texts::EventSpawnUIDiamonds, EventListener(*this, &EasyDiamondMove::Play));
  EventDispatcher::AddEventListener(Texts::EventSpawnUIExpValues, EventListener(*this, &EasyDiamondMove::PlayExp));
  subscribed_ = true;
}

void EasyDiamondMove::OnDestroyed() {
  // An object destroyed before its start never subscribed, so there is nothing to remove. Removal
  // names the same object and method pairs as OnStart and must be kept in step with it.
  if (!subscribed_) return;
  EventDispatcher::RemoveEventListener(Texts::EventSpawnUIDiamonds, EventListener(*this, &EasyDiamondMove::Play));
  EventDispatcher::RemoveEventListener(Texts::EventSpawnUIExpValues, EventListener(*this, &EasyDiamondMove::PlayExp));
}

// Each request gets its own routine, so bursts raised close together overlap and do not cut each
// other short.
void EasyDiamondMove::Play(const EasyDiamondParameter& parameter) { StartRoutine(Burst(parameter, false)); }

void EasyDiamondMove::PlayExp(const EasyDiamondParameter& parameter) { StartRoutine(Burst(parameter, true)); }

// The request is taken by value because the routine lives on across its waits; a reference to the
// event's argument could dangle after the first one.
dusk::Routine EasyDiamondMove::Burst(EasyDiamondParameter parameter, bool exp) {
  for (int i = 0; i < parameter.Count; ++i) {
    // Looked up anew for each icon, since the template may disappear during a wait; the rest of
    // the burst is then dropped.
    dusk::SceneObject* prefab = exp ? ExpSpawerPrefab.Get() : DiamondSpawnerPrefab.Get();
    if (!prefab) co_return;
    dusk::SceneObject& icon =
        dusk::World::Get().Clone(*prefab, &Owner().GetTransform(), parameter.SpawnPosition, dusk::Quat(1, 0, 0, 0));
    // The copy is switched on explicitly, so the template itself may be kept inactive in the
    // scene.
    icon.SetActive(true);
    if (exp) {
      if (auto* spawner = icon.GetComponent<ExpSpawer>()) spawner->Init(parameter.TargetPosition, parameter.Type);
    } else if (auto* spawner = icon.GetComponent<DiamondSpawner>()) {
      spawner->Init(parameter.TargetPosition, parameter.Type, parameter.IsLevelFly);
    }
    // Spacing the icons makes a stream: ten of them leave over roughly 0.2 seconds.
    co_await dusk::Seconds(kBurstInterval);
  }
}

}  // namespace duskline
