#pragma once
// A touch button with press and highlight feedback on a target image and overridable hooks. The weapon-slot and
// grenade buttons derive from it; CloseButton hides a dialog.

#include "engine/math/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Sprite.h"

namespace dusk {
class Image;
class SceneObject;
}  // namespace dusk

namespace duskline {

struct PressButtonSettings {
  dusk::Ref<dusk::Image> Target;  ///< The image that gets the feedback.
  dusk::Color NormalColor{1, 1, 1, 1};
  dusk::Color HighlightColor{1, 1, 1, 1};
  dusk::Color PressColor{0.75f, 0.75f, 0.75f, 1};
  dusk::Asset<dusk::Sprite> HighlightSprite;
  dusk::Asset<dusk::Sprite> PressSprite;

  static void Describe(dusk::Schema<PressButtonSettings>& s);
};

class PressButton : public dusk::Component,
                    public dusk::PointerDownHandler,
                    public dusk::PointerUpHandler,
                    public dusk::PointerEnterHandler,
                    public dusk::PointerExitHandler {
 public:
  PressButtonSettings Button;

  void OnPointerDown(dusk::PointerEvent& event) override;
  void OnPointerUp(dusk::PointerEvent& event) override;
  void OnPointerEnter(dusk::PointerEvent& event) override;
  void OnPointerExit(dusk::PointerEvent& event) override;
  virtual void OnPress() {}
  virtual void OnRelease() {}
  virtual void OnEnter() {}
  virtual void OnExit() {}

  bool IsPressed() const { return isPressed_; }
  /// The pointer is over the button.
  bool IsHighlighted() const { return isHighlighted_; }

  static void Describe(dusk::Schema<PressButton>& s);

 protected:
  void OnDisabled() override;

 private:
  void Feedback(dusk::Color color, const dusk::Asset<dusk::Sprite>& sprite);
  void BackToNormal();

  dusk::Asset<dusk::Sprite> savedNormalSprite_;
  bool isNormalSpriteRightNow_ = true;
  bool isPressed_ = false;
  bool isHighlighted_ = false;
};

class CloseButton final : public PressButton {
 public:
  dusk::Ref<dusk::SceneObject> Dialog;
  void OnPress() override;
  static void Describe(dusk::Schema<CloseButton>& s);
};

}  // namespace duskline
