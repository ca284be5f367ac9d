#pragma once
// On scenery: hands the renderers below it to the battle view's distance culling (GameWorld::Renderers) or its
// view-angle culling (GameWorld::FarRenderers) while the camera-cull switch is on, and takes them back whenever it
// is disabled, whatever the switch says by then.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Renderer;
}

namespace duskline {

class CameraCulling final : public dusk::Component {
 public:
  bool IsCullDistance = true;  ///< Culled by distance and frustum; false: by view angle only.

  static void Describe(dusk::Schema<CameraCulling>& s) { s.Field("IsCullDistance", &CameraCulling::IsCullDistance); }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::vector<dusk::Ref<dusk::Renderer>> renderers_;
};

}  // namespace duskline
