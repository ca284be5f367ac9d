#pragma once
// The frame-rate label of the main menu's debug corner: a smoothed frame time and its rate, refreshed twice a second
// of real time, also while the game is paused.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Text;
}

namespace duskline {

class FPSDisplay final : public dusk::Component {
 public:
  dusk::Ref<dusk::Text> TextFPS;
  float deltaTime = 0;     ///< s; the real frame time, smoothed by a tenth of each frame's difference.
  float lastShowTime = 0;  ///< s of real time since start, when the label was last written.

  static void Describe(dusk::Schema<FPSDisplay>& schema);

 protected:
  void OnFrame() override;
};

}  // namespace duskline
