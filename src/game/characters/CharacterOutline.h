#pragma once
// The outline of a body: whoever wants the body marked (a buff, the aim) pushes a colour under its own name and
// pops it when done; the last colour pushed is shown, or the default colour when asked for one. Every skinned
// renderer below the body draws its mesh once more, grown and seen from inside, while the component is enabled and
// has a colour to show.

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Material;
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace dusk

namespace duskline {

class CharacterOutline final : public dusk::Component {
 public:
  dusk::Color DefaultColor{1.0f, 0.85f, 0.1f, 1.0f};
  bool DisplayDefault = false;  ///< Show DefaultColor when nobody has pushed one.
  float Width = 0.03f;          ///< m the outline stands out from the surface.

  static constexpr std::string_view MaterialPath = "Materials/Shooter/Outline";

  static void Describe(dusk::Schema<CharacterOutline>& s);

  /// Stacks `value` for `pusher`; a pusher that has a colour already moves it to the top with the new value.
  void PushColor(const dusk::SceneObject& pusher, dusk::Color value);
  /// Removes the colour of `pusher`, if any.
  void PopColor(const dusk::SceneObject& pusher);

  /// The colour shown now; false when none.
  bool ShownColor(dusk::Color& color) const;
  /// Renderers that draw the outline now.
  size_t OutlinedCount() const { return outlined_.size(); }

 protected:
  void OnEnabled() override { Refresh(); }
  void OnDisabled() override { Remove(); }

 private:
  struct Entry {
    uint64_t pusher = 0;  ///< The pusher's handle key.
    dusk::Color color;
  };
  void Refresh();
  void Remove();

  std::vector<Entry> stack_;
  std::shared_ptr<dusk::Material> material_;  // One copy of the outline look for all of this body's renderers.
  std::vector<dusk::Ref<dusk::SkinnedMeshRenderer>> outlined_;
};

}  // namespace duskline
