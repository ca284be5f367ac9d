#pragma once
// A sprite drawn over its rectangle: whole, nine-sliced (borders keep their size, the middle stretches) or filled
// (a share of it, cut straight across or around the centre). With no sprite it draws its colour as a flat shape.

#include <string>
#include <string_view>

#include "engine/scene/Asset.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace dusk {

enum class ImageType { Simple, Sliced, Filled };
/// Horizontal fills from the left (origin 0) or right (1); vertical from the bottom (0) or top (1); radial around
/// the centre starting at the bottom (0), right (1), top (2) or left (3).
enum class FillMethod { Horizontal, Vertical, Radial };

class Image final : public Graphic {
 public:
  static void Describe(Schema<Image>& schema);

  const Asset<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(Asset<Sprite> sprite) { sprite_ = std::move(sprite); }
  /// Loads the sprite by resource path; a missing one leaves no sprite, quietly. Returns whether one was found.
  bool SetSprite(std::string_view path);
  /// Drawn instead of the sprite while set; an empty one falls back to the sprite.
  void SetOverrideSprite(Asset<Sprite> sprite) { override_ = std::move(sprite); }
  /// The override sprite when set, else the sprite.
  const Sprite* ActiveSprite() const;
  /// The shown sprite's file name without folder ("Coin"); empty with none (localised images compare it).
  std::string SpriteName() const;

  ImageType Type = ImageType::Simple;
  bool PreserveAspect = false;  ///< Simple and filled: fit the sprite's shape inside the rectangle.
  FillMethod Fill = FillMethod::Horizontal;
  int FillOrigin = 0;
  bool FillClockwise = true;

  float FillAmount() const { return ClampFill(fillAmount_); }
  /// Clamped to 0..1; NaN reads as 0.
  void SetFillAmount(float amount);

  /// A custom shader and its properties for this image alone.
  const UiMaterial& Material() const { return material_; }
  void SetMaterial(UiMaterial material) { material_ = std::move(material); }
  void SetMaterialFloat(const std::string& name, float value) { material_.Floats.Set(name, value); }
  void SetMaterialVector(const std::string& name, Vec4 value) { material_.Vectors.Set(name, value); }

  /// Sizes the rectangle to the shown sprite's native size.
  void SetNativeSize();
  Vec2 PreferredSize() const override;
  /// Adds "fill" (the fill amount) to the graphic's keyed properties.
  bool SetAnimatedProperty(std::string_view property, const float* values, int count) override;
  void Build(DrawListBuilder& builder, float alpha) const override;

  static float ClampFill(float amount) { return amount > 0 ? std::min(amount, 1.0f) : 0.0f; }

 private:
  UiRect DrawnRect(const Sprite* sprite) const;
  void BuildSliced(DrawListBuilder& builder, const Sprite& sprite, Color color, int rasterWidth) const;
  void BuildFilled(DrawListBuilder& builder, const Sprite* sprite, Color color, int rasterWidth) const;

  Asset<Sprite> sprite_;
  Asset<Sprite> override_;
  float fillAmount_ = 1;
  UiMaterial material_;
};

}  // namespace dusk
