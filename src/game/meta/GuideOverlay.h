#pragma once
// The parts of a tutorial overlay: the spotlight that darkens all but the guided control, the "next" and
// tap-anywhere catchers, and the fire step's picture and hint.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class RectTransform;
class SceneObject;
struct UiRect;
class Text;
}  // namespace dusk

namespace duskline {

/// On an image drawn with the "Spotlight" shader: the hole ("_Center", radius "_Silder", canvas units) opens from
/// beyond the screen's corners onto the target's rectangle, on real time, so it also closes in while the game is
/// paused. Four touch blockers frame the target's rectangle, so that a touch on the target reaches it and every
/// other touch is stopped (or passed on to it by their pass-through components).
class Guide final : public dusk::Component {
 public:
  dusk::Ref<dusk::RectTransform> Hint;  ///< The hint card, kept next to the hole.
  dusk::Ref<dusk::RectTransform> Top, Bottom, Left, Right;

  static constexpr float SmoothTime = 0.3f;   ///< s
  static constexpr float MaxSpeed = 4000.0f;  ///< canvas units per second
  static constexpr float HintGap = 30.0f;     ///< canvas units between the hole and the hint card

  static void Describe(dusk::Schema<Guide>& schema);

  /// Centres the hole on the target's rectangle (and follows it from then on), in the coordinates of the scene object
  /// "GuideCanvas"; without a target the hole closes to nothing (the whole screen dims).
  void Point(dusk::SceneObject* target);

  dusk::Vec2 Center() const { return center_; }
  float Radius() const { return radius_; }
  float TargetRadius() const { return targetRadius_; }

 protected:
  void OnFrame() override;

 private:
  /// Reads the target's rectangle: the hole's centre and final radius, the blockers, the starting radius.
  void Place();
  void PlaceHint(const dusk::UiRect& screen);
  void Apply();
  void Frame(const dusk::UiRect& screen, const dusk::UiRect& hole);

  dusk::Ref<dusk::Image> image_;
  dusk::Ref<dusk::SceneObject> target_;
  float startRadius_ = 0;    ///< canvas units
  dusk::Vec2 center_{0, 0};  ///< canvas units from the canvas centre
  float radius_ = 0;         ///< canvas units
  float targetRadius_ = 0;   ///< canvas units
  float velocity_ = 0;       ///< canvas units per second
};

/// Marks an overlay's dark image as a mask drawn inside out: the screen darkens and the guided control stays clear.
/// The drawing is the spotlight shader's, so the type has no behaviour of its own.
class InvertedMaskImage final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<InvertedMaskImage>&) {}
};

/// The overlay's buttons that move the tutorial on.
class GuideNextStepBtn final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<GuideNextStepBtn>& schema);
  void OnClickNextStep();
  void UpdateMainMenu();
};

/// A full-screen catcher: any tap reports OnClickAnywhere.
class OnClickGuideAnywhere final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<OnClickGuideAnywhere>& schema);
  void OnClickAnywhere();
};

/// The fire step's "got it" picture in the player's language and its hint.
class GuideStepTwo final : public dusk::Component {
 public:
  dusk::Ref<dusk::Image> Image;
  dusk::Ref<dusk::Text> Text;

  static void Describe(dusk::Schema<GuideStepTwo>& schema);

 protected:
  void OnStart() override;
};

}  // namespace duskline
