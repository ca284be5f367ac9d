// The map list: the current map, the endless map's borrowed content, the labels and arrows of the map in view, the
// entries' progress and masks, the panel stack, the snapping list, and the menu's own life.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/meta/CenterOnChild.h"
#include "game/meta/GameMenu.h"
#include "game/meta/MapItem.h"

namespace duskline::test {
namespace {

// The helpers create their objects in the fixture's world, which owns them; a test holds only
// plain pointers, and TearDown resets the world.
class MapListTest : public MenuFixture {
 protected:
  dusk::Text* Label(const char* name) {
    dusk::SceneObject& o = w.Create(name);
    o.AddComponent<dusk::RectTransform>();
    return o.AddComponent<dusk::Text>();
  }
  dusk::SceneObject* Object(const char* name) { return &w.Create(name); }
};

TEST_F(MapListTest, TheCurrentMapIsTheHighestUnlockedAndTheSubLevelNeverNegative) {
  MakeMenu();
  struct Case {
    int level, map, sub;
  };
  // The map is an index into the table, one below its Id. Level 16 lies between the unlock levels
  // 13 and 17, so it gives map 2 and sub-level 16 - 13 = 3; level 5 equals an unlock level and
  // already opens map 1.
  for (Case c : {Case{0, 0, 0}, Case{4, 0, 4}, Case{5, 1, 0}, Case{16, 2, 3}, Case{20, 3, 3}}) {
    UserData::AdditionalLevel = c.level;
    menu->OnUpdateMapMenu();
    EXPECT_EQ(menu->CurrentMapIndex(), c.map) << c.level;
    EXPECT_EQ(GameMenu::SubLevelFor(c.level, *menu->CurrentBigMapInfo), c.sub) << c.level;
  }
  BigMapInfo map;
  map.UnlockLevel = 10;
  map.WaveCount = 6;
  // 25 is 15 past the unlock level and wraps at 6 waves: 15 % 6 = 3.
  EXPECT_EQ(GameMenu::SubLevelFor(25, map), 3);
  EXPECT_EQ(GameMenu::SubLevelFor(15, map), 5);
  EXPECT_EQ(GameMenu::SubLevelFor(3, map), 0);  // below the unlock level
  map.WaveCount = 0;
  // Without waves there is nothing to wrap by, and a remainder by zero would be undefined, so the
  // plain distance 25 - 10 = 15 comes back.
  EXPECT_EQ(GameMenu::SubLevelFor(25, map), 15);
}

TEST_F(MapListTest, TheEndlessMapBorrowsAMapAndRedrawsAnIndexOutsideTheTable) {
  MakeMenu();
  UserData::AdditionalLevel = 30;
  // 99 is no index of the five-map table, so the update has to draw a new one before it looks up
  // the borrowed map.
  UserData::InfinityBigMapIndex = 99;
  menu->OnUpdateMapMenu();
  ASSERT_EQ(menu->CurrentMapIndex(), 4);
  int borrowed = UserData::InfinityBigMapIndex;
  // The draw leaves out the first map and, at index 4, the endless map itself.
  ASSERT_GT(borrowed, 0);
  ASSERT_LT(borrowed, 4);
  EXPECT_EQ(menu->CurrentBigMapInfo->WaveCount, GameDataManager::BigMapInfos[borrowed].WaveCount);
  EXPECT_EQ(menu->CurrentBigMapInfo->Id, 5);
  EXPECT_TRUE(menu->CurrentBigMapInfo->Infinity);
}

TEST_F(MapListTest, TheMapInViewSetsLabelsArrowsAndTheStartButton) {
  GameMenu& m = MakeMenu();
  m.TextBigLevelUp = Label("Up");
  m.TextBigLevelMiddle = Label("Middle");
  m.TextBigLevelDown = Label("Down");
  m.ImgMapArrowUp = Object("ArrowUp");
  m.ImgMapArrowDown = Object("ArrowDown");
  m.BtnStartGame = Object("Start");
  UserData::AdditionalLevel = 14;
  m.OnUpdateMapMenu();
  const std::string& endless = Texts::String_Infinite();
  // The argument is an index and the labels show index + 1. Level 14 makes map 2 the current one,
  // so the start button hides while map 3 is in view.
  m.OnScrollViewEndDrag(3);
  EXPECT_EQ(m.TextBigLevelUp->GetText(), "3");
  EXPECT_EQ(m.TextBigLevelMiddle->GetText(), "4");
  EXPECT_EQ(m.TextBigLevelDown->GetText(), endless);
  EXPECT_FALSE(m.BtnStartGame->ActiveSelf());
  // Beyond the last map counts as the last.
  m.OnScrollViewEndDrag(9);
  EXPECT_EQ(m.TextBigLevelMiddle->GetText(), "<size=60>" + endless + "</size>");
  EXPECT_FALSE(m.TextBigLevelDown->Owner().ActiveSelf());
  EXPECT_FALSE(m.ImgMapArrowDown->ActiveSelf());
  EXPECT_TRUE(m.ImgMapArrowUp->ActiveSelf());
  m.OnScrollViewEndDrag(0);
  EXPECT_FALSE(m.ImgMapArrowUp->ActiveSelf());
  EXPECT_FALSE(m.TextBigLevelUp->Owner().ActiveSelf());
  // The view of the last map had hidden this label, so each scroll must also switch on what an
  // earlier one switched off.
  EXPECT_TRUE(m.TextBigLevelDown->Owner().ActiveSelf());
  m.OnScrollViewEndDrag(2);
  EXPECT_TRUE(m.BtnStartGame->ActiveSelf());
}

TEST_F(MapListTest, EntriesShowProgressAndMasks) {
  MakeMenu();
  UserData::AdditionalLevel = 14;
  menu->OnUpdateMapMenu();                    // current: map 2 (unlock 13)
  // A map before the current one shows its full 5 waves, not the 14 levels since its unlock. The
  // current map is the third argument, so the endless cases below can pass 4 although the menu
  // stands at 2.
  EXPECT_EQ(MapItem::Progress(0, 14, 2), 5);  // cleared
  EXPECT_EQ(MapItem::Progress(2, 14, 2), 1);  // the second sub-level of map 3
  EXPECT_EQ(MapItem::Progress(4, 14, 2), 0);  // locked
  // The endless map at a whole cycle shows 0 of its waves.
  EXPECT_EQ(MapItem::Progress(4, 25 + 8, 4), 0);
  EXPECT_EQ(MapItem::Progress(4, 25 + 3, 4), 3);

  dusk::SceneObject& o = w.Create("Entry");
  MapItem* item = o.AddComponent<MapItem>();
  item->Mask1 = Object("Mask1");
  item->Mask2 = Object("Mask2");
  struct Case {
    int index, selected;
    bool mask1, mask2;
  };
  // The current map is 2. An entry both current and selected has no mask, one that is just one of
  // the two gets Mask1, and one that is neither gets Mask2.
  for (Case c : {Case{2, 2, false, false}, Case{2, 0, true, false}, Case{0, 0, true, false}, Case{0, 2, false, true},
                 Case{4, 4, true, false}, Case{4, 2, false, true}}) {
    // RefreshMask gets only the selection and needs the index from Init, so Init comes first. One
    // entry serves all cases, so masks must be switched off as well as on.
    item->Init(c.index);
    item->RefreshMask(c.selected);
    EXPECT_EQ(item->Mask1->ActiveSelf(), c.mask1) << c.index << " " << c.selected;
    EXPECT_EQ(item->Mask2->ActiveSelf(), c.mask2) << c.index << " " << c.selected;
  }
}

TEST_F(MapListTest, ThePanelStackShowsOnlyItsTop) {
  MakeMenu();
  dusk::SceneObject* a = Object("A");
  dusk::SceneObject* b = Object("B");
  menu->OnPanelOpen(a);  // an empty stack has no top to hide
  menu->OnPanelOpen(b);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_TRUE(b->ActiveSelf());
  // `a` is already in the stack; opening it again moves it to the top instead of adding a second
  // entry.
  menu->OnPanelOpen(a);
  ASSERT_EQ(menu->ActivePanelList.size(), 2u);
  EXPECT_EQ(menu->ActivePanelList.back().Get(), a);
  menu->OnPanelClose(a);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_TRUE(b->ActiveSelf());
  menu->OnPanelClose(b);
  EXPECT_TRUE(menu->ActivePanelList.empty());
}

TEST_F(MapListTest, TheSnapPicksNeighboursOrTheNearestAndStaysInTheList) {
  dusk::SceneObject& o = w.Create("List");
  CenterOnChild* list = o.AddComponent<CenterOnChild>();  // no scroll view: logged, positions empty
  list->SetCenterChild(3);
  list->Next();
  EXPECT_EQ(list->curCenterChildIndex, 0);
  EXPECT_EQ(list->CurCenterChildItem(), nullptr);
  list->childrenPos = {-500, -100, 300, 700, 1100};
  list->itemInterval = 400;
  list->curCenterChildIndex = 1;
  struct Case {
    float offset;
    int index;
  };
  // Each case counts from entry 1 at -100. A drag of 20 stays, one of 80 moves to the neighbour on
  // that side although entry 1 is still nearest, and an offset more than one interval away takes
  // the nearest entry: 650 is closest to 700, entry 3.
  for (Case c : {Case{-120, 1}, Case{-20, 2}, Case{-180, 0}, Case{650, 3}, Case{1500, 4}}) {
    EXPECT_EQ(list->SnapIndex(c.offset), c.index) << c.offset;
  }
  // At either end the neighbour would be -1 or 5, so the result is held at 0 and 4.
  list->curCenterChildIndex = 0;
  EXPECT_EQ(list->SnapIndex(-900), 0);
  list->curCenterChildIndex = 4;
  EXPECT_EQ(list->SnapIndex(1300), 4);
}

TEST_F(MapListTest, TheMenuIsPublishedOnlyWhileItLives) {
  MakeMenu();
  EXPECT_EQ(GameMenu::Instance(), menu);
  ASSERT_TRUE(UserData::links.PayCoin);
  // From here `menu` points to a destroyed object, so the checks read only the published pointer
  // and the link.
  dusk::Destroy(menu->Owner());
  Frames(1);
  EXPECT_EQ(GameMenu::Instance(), nullptr);
  EXPECT_FALSE(UserData::links.PayCoin);
}

}  // namespace
}  // namespace duskline::test
