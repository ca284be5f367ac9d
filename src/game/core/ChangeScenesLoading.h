#pragma once
// The loading overlay between scenes: on "EventCloseChangeScenesLoading" it plays its closing clip and hides its
// own object once the clip's time has passed in real seconds (the game may be paused meanwhile).

#include "engine/animation/ClipAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace duskline {

class ChangeScenesLoading final : public dusk::Component {
 public:
  static constexpr const char* CloseClip = "ChangeScenesLoadingOut";

  dusk::Ref<dusk::ClipAnimation> Animation_;  ///< The overlay's clips; none plays nothing.
  float closeTimer = 0.3f;                    ///< s of real time from the event to hiding.
  float closeTime = 0;                        ///< Real time of the event, s.
  bool isWatingClose = false;

  static void Describe(dusk::Schema<ChangeScenesLoading>& schema) {
    schema.Field("Animation_", &ChangeScenesLoading::Animation_).Field("closeTimer", &ChangeScenesLoading::closeTimer);
  }

  void OnCloseChangeScenesLoading();

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;
};

}  // namespace duskline
