#pragma once
// Shakes on request of the bus: the camera shaker rolls the battle world's shake angles and eases them back; the UI
// shaker jitters its object. Nothing in the game raises the two events yet; a tool or a later feature may.

#include "engine/scene/Component.h"

namespace duskline {

class EasyCameraShaker final : public dusk::Component {
 public:
  float ShakeDuration = 0.2f;  ///< Seconds.
  float ShakeLimit = 5.0f;     ///< Degrees of roll at most.
  float ShakeLevel = 10.0f;

  static void Describe(dusk::Schema<EasyCameraShaker>& s) {
    s.Field("ShakeDuration", &EasyCameraShaker::ShakeDuration).Field("ShakeLimit", &EasyCameraShaker::ShakeLimit);
    s.Field("ShakeLevel", &EasyCameraShaker::ShakeLevel);
  }

  void OnShake();

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  static constexpr float kStep = 0.2f;        ///< Degrees at most added per frame.
  static constexpr float kReturnRate = 0.5f;  ///< Share of the way back per second.
  float left_ = 0.0f;                         ///< Seconds of shaking left.
  float sign_ = 1.0f;
};

class EasyUIShaker final : public dusk::Component {
 public:
  float ShakeDuration = 0.2f;  ///< Seconds.
  float ShakeLevel = 10.0f;    ///< Canvas units: the radius of the jitter.

  static void Describe(dusk::Schema<EasyUIShaker>& s) {
    s.Field("ShakeDuration", &EasyUIShaker::ShakeDuration).Field("ShakeLevel", &EasyUIShaker::ShakeLevel);
  }

  void OnShake();

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  float left_ = 0.0f;  ///< Seconds of shaking left.
};

}  // namespace duskline
