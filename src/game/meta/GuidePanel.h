#pragma once
// The main menu's host of the tutorial overlays: one overlay at a time, made from the step's template as its child
// and bound to the control the step points at.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/ProfileRecords.h"

namespace dusk {
class SceneObject;
}

namespace duskline {

class GuidePanel final : public dusk::Component {
 public:
  /// The panel, or nullptr when none lives.
  static GuidePanel* Instance() { return instance_.Get(); }

  static void Describe(dusk::Schema<GuidePanel>&) {}

  /// Shows the step's overlay; false with `error` set when its template is missing or the control it points at
  /// is not registered (then nothing is shown).
  bool TriggerGuide(const GuideInfo& info, std::string& error);
  /// Removes the overlay of that step; another step's overlay stays.
  void FinishedGuide(int id);

  /// The overlay shown, or nullptr.
  dusk::SceneObject* Overlay() const { return overlay_.Get(); }

 protected:
  void OnCreated() override { instance_ = this; }
  void OnDestroyed() override;

 private:
  dusk::Ref<dusk::SceneObject> overlay_;
  int overlayId_ = 0;

  static inline dusk::Ref<GuidePanel> instance_;
};

}  // namespace duskline
