#pragma once
// Alerts for the AI's hearing when a gun fires, clicks empty, pumps or starts a magazine load.

#include "engine/scene/Component.h"
#include "game/weapons/IGunListener.h"

namespace duskline {

class GunAlerts : public dusk::Component, public IGunListener {
 public:
  float Fire = 0;       ///< m; 0 or less: no alert.
  float EmptyFire = 0;  ///< m
  float Reload = 0;     ///< m

  void OnFire(float delay) override;
  void OnEmptyFire() override { alert(EmptyFire); }
  void OnPump() override { alert(Reload); }
  void OnMagazineLoadStart() override { alert(Reload); }

  static void Describe(dusk::Schema<GunAlerts>& s) {
    s.Field("Fire", &GunAlerts::Fire).Field("EmptyFire", &GunAlerts::EmptyFire).Field("Reload", &GunAlerts::Reload);
  }

 private:
  void alert(float range);
};

}  // namespace duskline
