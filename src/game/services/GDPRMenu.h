#pragma once
// A consent screen a scene may show before play: Start gives the personalised-advertising consent, records it and
// saves; Close quits the application. The shipped scenes grant the consent without asking (the main menu's
// CheckGDPR), so none of them holds this screen.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Text;
}

namespace duskline {

class GDPRMenu final : public dusk::Component {
 public:
  /// The explanation; its user-agreement and privacy-policy links lead nowhere in this game.
  dusk::Ref<dusk::Text> TextLink;

  static void Describe(dusk::Schema<GDPRMenu>& schema);

  void OnClickStart();
  void OnClickClose();
};

}  // namespace duskline
