// The body and actor registries, and where a registered body stands on the main camera's screen.

#include "game/characters/Characters.h"

#include <algorithm>

#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/hud/ThirdPersonController.h"

namespace duskline {

dusk::Vec3 Character::ViewportPoint(float height) const {
  const dusk::SceneObject* object = Object.Get();
  const dusk::Camera* camera = dusk::Camera::Main();
  if (!object || !camera) return dusk::Vec3(0.0f);
  return camera->WorldToViewportPoint(object->GetTransform().Position() + dusk::kUp * height);
}

bool Character::IsInSight(float height, float delta) const {
  const dusk::Camera* camera = dusk::Camera::Main();
  if (!Object || !camera) return false;
  const dusk::Vec3 point = ViewportPoint(height);
  const glm::ivec4 pixels = camera->View().PixelRect();
  // Turns the pixel margin into a share of the viewport: 96 pixels on a width of 1920 give 0.05,
  // so x must lie between 0.05 and 0.95. An empty viewport gets no margin instead of a division by
  // zero.
  const float dx = pixels.z > 0 ? delta / static_cast<float>(pixels.z) : 0.0f;
  const float dy = pixels.w > 0 ? delta / static_cast<float>(pixels.w) : 0.0f;
  return point.z > 0.0f && point.x >= dx && point.x <= 1.0f - dx && point.y >= dy && point.y <= 1.0f - dy;
}

bool Character::IsAnyInSight(float delta) const {
  const CharacterMotor* motor = Motor.Get();
  // Without a motor the body counts as 2 m tall, which puts the three tested points at 0, 1 and 2
  // m.
  const float top = motor ? motor->TargetHeight() : 2.0f;
  return IsInSight(0.0f, delta) || IsInSight(top * 0.5f, delta) || IsInSight(top, delta);
}

Character Characters::Build(CharacterMotor* motor) {
  Character record;
  record.IsValid = motor != nullptr;
  if (!motor) return record;
  record.Object = &motor->Owner();
  record.Motor = motor;
  record.Actor = motor->Owner().GetComponent<duskline::Actor>();
  return record;
}

// Registering twice is harmless: the map entry is overwritten and the list entry is replaced in
// place, so its index stays the same.
void Characters::Register(CharacterMotor* motor) {
  if (!motor) return;
  Character record = Build(motor);
  map_[record.Object.Key()] = record;
  if (motor->Owner().GetComponent<ThirdPersonController>()) MainPlayer = record;
  const auto same = [motor](const Character& c) { return c.Motor.Get() == motor; };
  if (auto it = std::find_if(list_.begin(), list_.end(), same); it != list_.end())
    *it = record;
  else
    list_.push_back(record);
}

// MainPlayer is left as it is, so a player whose motor unregisters can still be found there;
// Forget is what clears it. A later Get for the same object builds and stores a fresh map record.
void Characters::Unregister(CharacterMotor* motor) {
  if (!motor) return;
  map_.erase(dusk::Ref<dusk::SceneObject>(&motor->Owner()).Key());
  std::erase_if(list_, [motor](const Character& c) { return c.Motor.Get() == motor; });
}

void Characters::Forget(const dusk::SceneObject& object) {
  const uint64_t key = dusk::Ref<dusk::SceneObject>(const_cast<dusk::SceneObject*>(&object)).Key();
  map_.erase(key);
  // Compared by the object's key and not by motor, so a record whose motor handle is already empty
  // is found as well.
  std::erase_if(list_, [key](const Character& c) { return c.Object.Key() == key; });
  if (MainPlayer.Object.Key() == key) MainPlayer = Character{};
  // Entries of bodies already freed go as well.
  std::erase_if(map_, [](const auto& entry) { return !entry.second.Object; });
}

Character Characters::Get(dusk::SceneObject* object) {
  if (!object) return Character{};
  const uint64_t key = dusk::Ref<dusk::SceneObject>(object).Key();
  if (auto it = map_.find(key); it != map_.end()) return it->second;
  Character record = Build(object->GetComponent<CharacterMotor>());
  // Build leaves Object empty when there is no motor. Setting it here keeps the stored record from
  // being swept out by the next Forget. Such a record stays invalid until Register overwrites it,
  // and it never enters the list, so Count and AllAlive do not see it.
  record.Object = object;
  map_[key] = record;
  return record;
}

// Returns copies, so a caller may register or unregister bodies while walking the result.
std::vector<Character> Characters::AllAlive() {
  std::vector<Character> alive;
  for (const Character& c : list_)
    if (const CharacterMotor* motor = c.Motor.Get(); c.IsValid && motor && motor->IsAlive) alive.push_back(c);
  return alive;
}

void Actors::Register(Actor* actor) {
  if (!actor) return;
  // The list holds an actor once however often it registers, while the map entry is simply written
  // again.
  if (std::find(list_.begin(), list_.end(), dusk::Ref<Actor>(actor)) == list_.end()) list_.emplace_back(actor);
  map_[dusk::Ref<dusk::SceneObject>(&actor->Owner()).Key()] = actor;
}

void Actors::Unregister(Actor* actor) {
  if (!actor) return;
  std::erase(list_, dusk::Ref<Actor>(actor));
  map_.erase(dusk::Ref<dusk::SceneObject>(&actor->Owner()).Key());
}

Actor* Actors::Get(const dusk::SceneObject* object) {
  if (!object) return nullptr;
  const auto it = map_.find(dusk::Ref<dusk::SceneObject>(const_cast<dusk::SceneObject*>(object)).Key());
  // May be none even for a mapped object, when the actor behind the handle is gone.
  return it == map_.end() ? nullptr : it->second.Get();
}

}  // namespace duskline
