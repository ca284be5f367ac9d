#pragma once
// The base of pooled battle props: objects that fight on someone's side without being actors (summoned areas,
// mines, walls, the air-drop crate). A prop is set up afresh by `Init` at every spawn, from its template's values
// and that spawn's arguments, and every use ends by going back to the pool.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace duskline {

class Actor;

class PropBase : public dusk::Component {
 public:
  bool DespawnOnWaveClear = false;  ///< Set on the template: the prop goes when a zone is completed.
  dusk::Ref<Actor> owner;           ///< The actor the prop fights for.

  static void Describe(dusk::Schema<PropBase>& s);

  /// Joins the wave-clear list when the template asks for it and takes its owner.
  virtual void Init(Actor* actor, float summonRadius, float forceFactor);
  /// Each frame: back to the pool once the battle it was in is left or once an owner it was given is gone.
  virtual void OnUpdate();
  /// Called when the zone is completed; the base only leaves the wave-clear list.
  virtual void ForceDespawn();

  /// `Init` of every prop at or below `root` (a summoned actor may carry props among its children).
  static void InitAll(dusk::SceneObject& root, Actor* actor, float summonRadius, float forceFactor);
  /// The battle has been left: the menu is back to Ready.
  static bool IsBattleLeft();

 protected:
  void OnFrame() override { OnUpdate(); }
  /// Every way back to the pool takes the prop off the wave-clear list, so no later zone end reaches it.
  void OnDespawned() override;

  /// Back to the pool now; an object the pool did not make is destroyed.
  void Despawn();
  /// The base rule of `OnUpdate`: true (and the prop on its way back) when the prop's use is over.
  bool ReturnIfDone();
  /// True when `Init` gave an owner that has since been destroyed.
  bool OwnerGone() const;

 private:
  void Unlist();

  bool hadOwner_ = false;
  bool battleSeen_ = false;  ///< The menu has been out of Ready during this use.
};

}  // namespace duskline
