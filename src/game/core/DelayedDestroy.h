#pragma once
// Self-removal after a delay of scaled time counted from each enable: DelayedDestroy destroys its object,
// DelayedDisable deactivates it (and starts again from 0 when it is shown again).

#include "engine/scene/Component.h"

namespace duskline {

class DelayedRemoval : public dusk::Component {
 public:
  float Delay = 1;  ///< Seconds; a negative value counts as 0.

  static void Describe(dusk::Schema<DelayedRemoval>& s) { s.Field("Delay", &DelayedRemoval::Delay); }

 protected:
  void OnEnabled() override { _timer = 0; }
  void OnFrame() override;
  virtual void Remove() = 0;

 private:
  float _timer = 0;  ///< Seconds since enabled.
};

class DelayedDestroy final : public DelayedRemoval {
 public:
  static void Describe(dusk::Schema<DelayedDestroy>& s) { s.Inherit<DelayedRemoval>(); }

 protected:
  void Remove() override;
};

class DelayedDisable final : public DelayedRemoval {
 public:
  static void Describe(dusk::Schema<DelayedDisable>& s) { s.Inherit<DelayedRemoval>(); }

 protected:
  void Remove() override;
};

}  // namespace duskline
