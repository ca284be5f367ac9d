#pragma once
// A scrolling, pulsing beam drawn as a two-point line: the chain beams of laser guns, placed by AssignLaser, or a
// free-standing beam that finds its own obstacle each frame (CheckRayCast).

#include "engine/assets/Template.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace dusk {
class LineRenderer;
class Renderer;
}  // namespace dusk

namespace duskline {

class LaserScope : public dusk::Component {
 public:
  float MaxDistance = 50;  ///< m, reach of the ray and of the beam when nothing is hit.
  float scrollSpeed = 0.5f;
  float pulseSpeed = 1.5f;
  bool HasNoise = false;  ///< The material has a "_NoiseTex" scrolled and scaled too.
  float noiseSize = 1;
  bool UseCustomWidth = true;
  float maxWidth = 0.5f;
  float minWidth = 0.2f;  ///< Lower bound of the pulse; drifts.
  bool CheckRayCast = false;
  dusk::Asset<dusk::Template> pointer;  ///< Hit marker.
  int GroupId = 0;                      ///< Actors of this group do not stop the beam.
  float aniDir = 1;                     ///< Scroll direction and speed factor; drifts.
  dusk::Ref<dusk::SceneObject> pointerInst;

  /// Draws the beam between two world points and shows the marker at its end.
  void AssignLaser(dusk::Vec3 startPoint, dusk::Vec3 endPoint);
  /// The beam at full reach (only with CheckRayCast).
  void NoObstacle();

  static void Describe(dusk::Schema<LaserScope>& s);

 protected:
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  dusk::Routine drift();
  void setMainScaleX(float x);
  void setNoiseScale(float length);

  dusk::Ref<dusk::LineRenderer> lRenderer;
  dusk::Ref<dusk::Renderer> renderer;
  bool started_ = false;
};

}  // namespace duskline
