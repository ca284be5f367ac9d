#pragma once
// The interface through which components on a gun's object hear it (effects, sounds, alerts).

namespace duskline {

class IGunListener {
 public:
  virtual ~IGunListener() = default;
  virtual void OnEject() {}
  virtual void OnRechamber() {}
  virtual void OnPump() {}
  /// `delay`: seconds after this frame at which the shot goes off (several shots may share a frame).
  virtual void OnFire(float /*delay*/) {}
  virtual void OnCeaseFire() {}
  virtual void OnEmptyFire() {}
  virtual void OnBulletLoad() {}
  virtual void OnFullyLoaded() {}
  virtual void OnBulletLoadStart() {}
  virtual void OnPumpStart() {}
  virtual void OnMagazineLoadStart() {}
};

}  // namespace duskline
