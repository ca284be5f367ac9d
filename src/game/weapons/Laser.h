#pragma once
// The aiming sight of a gun: a thin tube from the muzzle toward what the gun aims at, at most MaxLength long,
// fading in while the character zooms and gone at once when zooming ends.

#include <memory>

#include "engine/scene/Component.h"

namespace dusk {
struct MeshData;
class Renderer;
}  // namespace dusk

namespace duskline {

class Laser : public dusk::Component {
 public:
  float MaxLength = 4;  ///< m
  float Alpha = 1;      ///< Wanted visibility, 0 or 1.
  float Length = 4;     ///< m, current length.

  /// Places the sight at `origin`, looking at `target`, as long as the distance allows.
  void Setup(dusk::Vec3 origin, dusk::Vec3 target);
  float Intensity() const { return _laserIntensity; }

  static void Describe(dusk::Schema<Laser>& s) {
    s.Field("MaxLength", &Laser::MaxLength).Field("Alpha", &Laser::Alpha).Field("Length", &Laser::Length);
  }

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void rebuildMesh();

  std::shared_ptr<dusk::MeshData> _mesh;
  dusk::Ref<dusk::Renderer> _renderer;
  bool materialSlot_ = false;  ///< The renderer has a material of its own (slot 0) to fade.
  float _generatedLength = 0;  ///< m the mesh was last built for.
  float _laserIntensity = 0;
};

}  // namespace duskline
