#pragma once
// Timed effects put on a body at run time: once launched each runs for its duration, optionally marking the body
// with an outline colour, and undoes itself when the time is up or it is disabled earlier.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Schema.h"

namespace duskline {

class BaseBuff : public dusk::Component {
 public:
  float Duration = 1;    ///< s
  bool Outline = false;  ///< Mark the body with OutlineColor while running.
  dusk::Color OutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
  bool AutoLaunch = false;  ///< Launch as soon as enabled.

  /// Starts the buff unless it is running; enables the component when it was disabled.
  void Launch();
  bool IsRunning() const { return running_; }

 protected:
  template <typename C>
  static void DescribeBuff(dusk::Schema<C>& s) {
    s.Field("Duration", static_cast<float C::*>(&BaseBuff::Duration))
        .Field("Outline", static_cast<bool C::*>(&BaseBuff::Outline))
        .Field("OutlineColor", static_cast<dusk::Color C::*>(&BaseBuff::OutlineColor))
        .Field("AutoLaunch", static_cast<bool C::*>(&BaseBuff::AutoLaunch));
  }
  virtual void Begin() = 0;
  virtual void End() = 0;

  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  bool running_ = false;
  float left_ = 0;  ///< s
};

/// The body takes `Multiplier` times the damage while it runs.
class ArmorBuff final : public BaseBuff {
 public:
  float Multiplier = 0.5f;

  ArmorBuff() { OutlineColor = {0.2f, 0.45f, 1.0f, 1.0f}; }
  static void Describe(dusk::Schema<ArmorBuff>& s);

 protected:
  void Begin() override;
  void End() override;

 private:
  float saved_ = 1;  ///< The health's multiplier before Begin, for a Multiplier of 0.
};

/// The body's gun shots deal `Multiplier` times their damage while it runs.
class DamageBuff final : public BaseBuff {
 public:
  float Multiplier = 2;

  DamageBuff() { OutlineColor = {1.0f, 0.2f, 0.15f, 1.0f}; }
  static void Describe(dusk::Schema<DamageBuff>& s);

 protected:
  void Begin() override;
  void End() override;

 private:
  float saved_ = 1;
};

/// Only marks the body, and removes itself when done.
class TempOutline final : public BaseBuff {
 public:
  TempOutline() { Outline = true; }
  static void Describe(dusk::Schema<TempOutline>& s) { DescribeBuff(s); }

 protected:
  void Begin() override {}
  void End() override;
};

}  // namespace duskline
