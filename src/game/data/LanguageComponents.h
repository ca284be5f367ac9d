#pragma once
// Components that translate a fixed UI label or image once, on their first frame: after the creation hooks have
// written the text or sprite, and before it is first drawn. Texts set later by code are translated by that code.

#include "engine/scene/Component.h"

namespace duskline {

/// Replaces the text of its object's UI text by its translation.
class TextLanguage final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<TextLanguage>&) {}

 protected:
  void OnStart() override;
};

/// Replaces the sprite of its object's UI image by the one its name translates to: a name alone is looked for
/// under "UIAssets/", a name with a "/" is a path. An image without a sprite, or whose translated sprite does not
/// load, stays as it is.
class ImageLanguage final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<ImageLanguage>&) {}

 protected:
  void OnStart() override;
};

}  // namespace duskline
