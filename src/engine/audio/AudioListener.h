#pragma once
// Where sound is heard from: the audio listener follows this component's object. One is enabled at a time; with
// several, the last to update wins.

#include "engine/scene/Component.h"

namespace dusk {

class AudioListener final : public Component {
 public:
  static void Describe(Schema<AudioListener>&) {}

  /// Silences every sound, music included; the sound switch of the settings.
  static void SetPaused(bool paused);
  static bool IsPaused();

 private:
  void OnEnabled() override { Follow(); }
  void OnAfterFrame() override { Follow(); }
  void Follow();
};

}  // namespace dusk
