/*
 * Fills one entry of the map list and decides how it is marked. Init stores the index and the
 * map's record, then sets the icon, name, progress and marks. RefreshMask relies on both stored
 * values, so it belongs after Init and has to be called again when the selection changes.
 */
#include "game/meta/MapItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"

namespace duskline {
namespace {

void SetActive(const dusk::Ref<dusk::SceneObject>& object, bool active) {
  if (dusk::SceneObject* o = object.Get()) o->SetActive(active);
}

int CurrentIndex() {
  GameMenu* menu = GameMenu::Instance();
  // With no menu the index is 0, so no valid map counts as cleared.
  return menu ? menu->CurrentMapIndex() : 0;
}

}  // namespace

void MapItem::Describe(dusk::Schema<MapItem>& schema) {
  schema.Field("ImgMap", &MapItem::ImgMap)
      .Field("TextName", &MapItem::TextName)
      .Field("TextLevel", &MapItem::TextLevel)
      .Field("Mask1", &MapItem::Mask1)
      .Field("Mask2", &MapItem::Mask2)
      .Field("ImgLock", &MapItem::ImgLock)
      .Field("ImgClear", &MapItem::ImgClear);
}

int MapItem::Progress(int index, int playerLevel, int currentMapIndex) {
  const auto& maps = GameDataManager::BigMapInfos;
  if (index < 0 || index >= static_cast<int>(maps.size())) return 0;
  const BigMapInfo& map = maps[index];
  int waves = map.WaveCount;
  if (playerLevel < map.UnlockLevel) return 0;
  if (index < currentMapIndex) return waves;
  int big = 1;
  int n = GameDataManager::ExchangeTotalLevelToBigSub(playerLevel, true, big);
  // With 10 waves, 13 becomes 3 and 20 becomes 0, while exactly 10 stays 10. The zero test
  // prevents a division by zero.
  if (waves != 0 && n > waves) n %= waves;
  // On the last map a full count reads as 0, so 10 of 10 shows as 0/10.
  if (index == static_cast<int>(maps.size()) - 1 && n == waves) n = 0;
  return n;
}

bool MapItem::IsLocked() const { return map_ && UserData::AdditionalLevel < map_->UnlockLevel; }

bool MapItem::IsCleared() const { return cacheIndex < CurrentIndex(); }

void MapItem::Init(int index) {
  cacheIndex = index;
  const auto& maps = GameDataManager::BigMapInfos;
  // Points into the shared table, so it holds only while the table keeps its elements in place.
  map_ = index >= 0 && index < static_cast<int>(maps.size()) ? &maps[index] : nullptr;
  if (!map_) return;
  if (dusk::Image* icon = ImgMap.Get()) icon->SetSprite(map_->MapIconPath);
  if (dusk::Text* name = TextName.Get()) name->SetText(map_->RealShowName());
  int n = Progress(index, UserData::AdditionalLevel, CurrentIndex());
  if (dusk::Text* level = TextLevel.Get())
    level->SetText(Texts::String_LEVEL() + std::to_string(n) + "/" + std::to_string(map_->WaveCount));
  SetActive(ImgLock, IsLocked());
  SetActive(ImgClear, IsCleared());
}

void MapItem::RefreshMask(int selectedIndex) {
  bool current = !IsLocked() && !IsCleared();
  bool selected = selectedIndex == cacheIndex;
  // At most one mask shows. The selected map in play has none; a selected locked or cleared map,
  // or the unselected map in play, gets Mask1; the rest get Mask2.
  bool mask1 = selected ? !current : current;
  SetActive(Mask1, mask1);
  SetActive(Mask2, !selected && !current);
}

}  // namespace duskline
