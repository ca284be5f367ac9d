#pragma once
// Small rules the battle props share.

namespace dusk {
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

class Actor;

/// The actor a collider's object belongs to: the owner of its hit box, else an actor on it.
Actor* PropActorOf(const dusk::SceneObject& object);
/// A prop's damage: the owner's attack (with or without its weapon) x `factor` + `baseDamage`.
float PropDamage(const Actor* owner, bool withWeapon, float factor, float baseDamage);
/// Moves the transform onto the nearest point of the navigation mesh within 10 m, 0.05 up; stays without one.
void PlaceOnNavMesh(dusk::Transform& transform);
/// The battle is being fought: the menu's state is Playing (or there is no menu).
bool IsBattlePlaying();

}  // namespace duskline
