/*
 * Builds a column of number items and scrolls it upwards so that a randomly chosen entry comes
 * round. Init must come first: it creates one item per entry and resets the wrap state, and
 * StartMave refuses to run while the two lists differ in length. StartMave picks the duration and
 * the entry, SpinDistance turns them into a length, and Spin covers that length frame by frame,
 * with Wrap recycling the top item. The order of `sprites` stays fixed; `indexResetPos` and
 * `lastSprite` tell which item is top and which is lowest.
 */
#include "game/meta/PositionController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameRandom.h"

namespace duskline {

void PositionController::Describe(dusk::Schema<PositionController>& schema) {
  schema.Field("animationCurve", &PositionController::animationCurve)
      .Field("MaxSpeed", &PositionController::MaxSpeed)
      .Field("itemDistance", &PositionController::itemDistance)
      .Field("MinDuration", &PositionController::MinDuration)
      .Field("MaxDuration", &PositionController::MaxDuration)
      .Field("multipleList", &PositionController::multipleList)
      .Field("TextMultiplePrefab", &PositionController::TextMultiplePrefab);
}

// A spin cut off here never reaches its end, so its callback is not run, and `isMoving` has to be
// cleared by hand or later spins would be refused.
void PositionController::Init() {
  isMoving = false;
  StopAllRoutines();
  auto children = GetTransform().Children();
  for (dusk::Transform* child : children) {
    // Detaching takes the old item out of the column at once, whenever the destruction itself
    // takes effect.
    child->SetParent(nullptr, false);
    dusk::Destroy(child->Owner());
  }
  sprites.clear();
  dusk::SceneObject* prefab = TextMultiplePrefab.Get();
  // Without a prefab the item list stays empty, and StartMave then ignores every call.
  if (!prefab) return;
  for (size_t i = 0; i < multipleList.size(); ++i) {
    dusk::SceneObject& item = dusk::World::Get().Clone(*prefab, &GetTransform());
    // Shown first: a rectangle created on showing places the item from its own anchors.
    item.SetActive(true);
    dusk::Transform& t = item.GetTransform();
    const dusk::Vec2 place{0, -static_cast<float>(i) * itemDistance};
    // A rectangle that was never laid out would put a bare position back on its anchors at its first layout,
    // stacking every item on the first one's place and shifting the reel's stop by an item.
    if (dusk::RectTransform* rect = item.GetComponent<dusk::RectTransform>())
      rect->SetAnchoredPosition(place);
    else
      t.SetLocalPosition({place.x, place.y, 0});
    t.SetLocalRotation(dusk::Quat(1, 0, 0, 0));
    t.SetLocalScale(dusk::Vec3(1));
    if (dusk::Text* text = item.GetComponentInChildren<dusk::Text>(true))
      text->SetText(std::to_string(multipleList[i]));
    sprites.emplace_back(&t);
  }
  // Items were placed downwards from 0, so the last is the lowest and item 0 wraps first.
  lastSprite = sprites.empty() ? dusk::Ref<dusk::Transform>() : sprites.back();
  indexResetPos = 0;
}

// Steps run from 1 to the entry count: choosing the entry already at the top costs a full turn,
// not zero. With 5 entries 100 apart, `indexResetPos` 3 and entry 1 chosen, steps are -2 + 5 = 3,
// or 300 units; at MaxSpeed 2 for 3 s the turns add 100 * 2 * 5 * 3 = 3000. The second term is
// whole turns only when MaxSpeed times the duration is whole.
float PositionController::SpinDistance(int duration) const {
  int count = static_cast<int>(multipleList.size());
  int steps = SelectedIndex - indexResetPos;
  if (steps <= 0) steps += count;
  return itemDistance * static_cast<float>(steps) +
         itemDistance * MaxSpeed * static_cast<float>(count) * static_cast<float>(duration);
}

void PositionController::StartMave(std::function<void(int)> callBack) {
  if (isMoving || multipleList.empty() || sprites.size() != multipleList.size()) return;
  int duration = GameRandom().Range(MinDuration, MaxDuration);
  SelectedIndex = GameRandom().Range(0, static_cast<int>(multipleList.size()));
  onEnd = std::move(callBack);
  // Set before the routine starts, so a second call is refused from here on and cannot replace
  // `onEnd`.
  isMoving = true;
  StartRoutine(Spin(static_cast<float>(duration), SpinDistance(duration)));
}

dusk::Routine PositionController::Spin(float duration, float distance) {
  isMoving = true;
  float timer = 0;
  float last = 0;
  while (timer < duration) {
    float p = animationCurve.Evaluate(timer / duration);
    // The curve gives the total travelled, so each frame moves by the difference from the last
    // total: over 3300 units, progress 0.50 to 0.52 is 1716 - 1650 = 66. Working in differences
    // lets Wrap reposition an item without disturbing the motion.
    float step = distance * p - last;
    for (const dusk::Ref<dusk::Transform>& item : sprites) {
      if (dusk::Transform* t = item.Get()) {
        dusk::Vec3 pos = t->LocalPosition();
        t->SetLocalPosition({pos.x, pos.y + step, pos.z});
      }
    }
    Wrap();
    last = distance * p;
    timer += dusk::GameTime().unscaledDeltaTime;
    co_await dusk::NextFrame();
  }
  // Cleared before the callback, which may therefore start another spin.
  isMoving = false;
  if (onEnd) {
    // Moved to a local first, because a new spin started inside the callback assigns `onEnd` while
    // this function is still running.
    std::function<void(int)> done = std::move(onEnd);
    onEnd = nullptr;
    done(multipleList[SelectedIndex]);
  }
}

// Moves the top item below the lowest once it has risen more than one item distance above 0. With
// five items 100 apart and the top at 110, the lowest is at -290, so the top goes to -390 and
// becomes the new `lastSprite`; the index moves on to the next item, from the last back to 0.
void PositionController::Wrap() {
  if (sprites.empty()) return;
  dusk::Transform* top = sprites[indexResetPos].Get();
  dusk::Transform* last = lastSprite.Get();
  if (!top || !last || top->LocalPosition().y <= itemDistance) return;
  dusk::Vec3 pos = top->LocalPosition();
  top->SetLocalPosition({pos.x, last->LocalPosition().y - itemDistance, pos.z});
  lastSprite = sprites[indexResetPos];
  indexResetPos = (indexResetPos + 1) % static_cast<int>(sprites.size());
}

}  // namespace duskline
