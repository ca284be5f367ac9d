#pragma once
// Interfaces that components beside a character motor implement to hear of its moments. The motor collects the
// implementers on its own object (not its children) once, at creation, in component order.

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/characters/Hit.h"

namespace duskline {

/// An event of a character that any code may subscribe to. A subscription made with an owner component ends when
/// that owner is destroyed; one made without an owner lasts until `RemoveAll`. Subscribers may subscribe or
/// unsubscribe while the event fires: it calls the subscribers it had when it started.
template <typename... Args>
class CharacterEvent {
 public:
  void Add(std::function<void(Args...)> call) { subscribers_.push_back({{}, false, std::move(call)}); }
  void Add(dusk::Component& owner, std::function<void(Args...)> call) {
    subscribers_.push_back({dusk::Ref<dusk::Component>(&owner), true, std::move(call)});
  }
  /// Ends every subscription of `owner`.
  void Remove(const dusk::Component& owner) {
    std::erase_if(subscribers_, [&](const Subscriber& s) { return s.owned && s.owner.Get() == &owner; });
  }
  void RemoveAll() { subscribers_.clear(); }
  size_t Count() const { return subscribers_.size(); }

  void operator()(Args... args) {
    std::erase_if(subscribers_, [](const Subscriber& s) { return s.owned && !s.owner; });
    const std::vector<Subscriber> current = subscribers_;
    for (const Subscriber& s : current)
      if (!s.owned || s.owner) s.call(args...);
  }

 private:
  struct Subscriber {
    dusk::Ref<dusk::Component> owner;
    bool owned = false;
    std::function<void(Args...)> call;
  };
  std::vector<Subscriber> subscribers_;
};

class Cover;

class ICharacterPhysicsListener {
 public:
  virtual ~ICharacterPhysicsListener() = default;
  virtual void OnLand() = 0;
  virtual void OnFootstep(dusk::Vec3 position) = 0;
  virtual void OnJump() = 0;
  virtual void OnTeleport(dusk::Vec3 position) = 0;
};

class ICharacterWeaponChangeListener {
 public:
  virtual ~ICharacterWeaponChangeListener() = default;
  virtual void OnWeaponChangeStart() = 0;
  virtual void OnWeaponChange() = 0;
};

class ICharacterZoomListener {
 public:
  virtual ~ICharacterZoomListener() = default;
  virtual void OnZoom() = 0;
  virtual void OnUnzoom() = 0;
  virtual void OnScope() = 0;
  virtual void OnUnscope() = 0;
};

class ICharacterGunListener {
 public:
  virtual ~ICharacterGunListener() = default;
  virtual void OnStartGunFire() = 0;
  virtual void OnStopGunFire() = 0;
};

class ICharacterToolListener {
 public:
  virtual ~ICharacterToolListener() = default;
  virtual void OnToolUsed(bool alternate) = 0;
};

class ICharacterSuccessfulHitListener {
 public:
  virtual ~ICharacterSuccessfulHitListener() = default;
  virtual void OnSuccessfulHit(const Hit& hit) = 0;
};

class ICharacterWalkListener {
 public:
  virtual ~ICharacterWalkListener() = default;
  virtual void OnStop() = 0;
  virtual void OnWalk() = 0;
  virtual void OnRun() = 0;
  virtual void OnSprint() = 0;
};

class ICharacterHeightListener {
 public:
  virtual ~ICharacterHeightListener() = default;
  virtual void OnStandingHeight(float height) = 0;
  virtual void OnCurrentHeight(float height) = 0;
};

class ICharacterCoverListener {
 public:
  virtual ~ICharacterCoverListener() = default;
  virtual void OnEnterCover(Cover& cover) = 0;
  virtual void OnLeaveCover() = 0;
};

class ICharacterHealthListener {
 public:
  virtual ~ICharacterHealthListener() = default;
  virtual void OnDead() = 0;
  virtual void OnResurrect() = 0;
};

class ICharacterActionListener {
 public:
  virtual ~ICharacterActionListener() = default;
  virtual void OnEnterShutdown() = 0;
  virtual void OnLeaveShutdown() = 0;
};

/// A camera that follows a body and moves only after the body's late frame has placed it.
class ICharacterLateCamera {
 public:
  virtual ~ICharacterLateCamera() = default;
  virtual void OnCharacterLateUpdate() = 0;
};

/// Components on a character object that hear of its active ragdoll's two states (made ragdolled, connected).
class IRagdollBehaviour {
 public:
  virtual ~IRagdollBehaviour() = default;
  virtual void OnIsRagdolledChanged(bool value) = 0;
  virtual void OnIsConnectedChanged(bool value) = 0;
};

}  // namespace duskline
