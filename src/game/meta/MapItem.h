#pragma once
// One entry of the main menu's map list: the map's icon, name and wave progress, marks for locked and cleared, and
// the two masks that dim what is not the selected entry.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

struct BigMapInfo;

class MapItem final : public dusk::Component {
 public:
  dusk::Ref<dusk::Image> ImgMap;
  dusk::Ref<dusk::Text> TextName;
  dusk::Ref<dusk::Text> TextLevel;
  dusk::Ref<dusk::SceneObject> Mask1;
  dusk::Ref<dusk::SceneObject> Mask2;
  dusk::Ref<dusk::SceneObject> ImgLock;
  dusk::Ref<dusk::SceneObject> ImgClear;

  int cacheIndex = 0;  ///< The entry's map index.

  static void Describe(dusk::Schema<MapItem>& schema);

  void Init(int index);
  void RefreshMask(int selectedIndex);

  /// The player's progress in the map of `index`: the "n" of "n/w".
  static int Progress(int index, int playerLevel, int currentMapIndex);
  bool IsLocked() const;
  bool IsCleared() const;

 private:
  const BigMapInfo* map_ = nullptr;
};

}  // namespace duskline
