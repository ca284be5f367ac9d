/*
 * Drives small HUD displays: timed buff icons, the level caption, the share of enemies left and
 * short tip messages. The buff icon and the enemy count poll their data each frame, while the
 * caption and the tips wait for events. A buff icon hands itself to the HUD panel when its time is
 * up; a tip is spawned through the current battle and despawned by a timer. Both therefore check
 * that the other side still exists when the time comes.
 */
#include "game/hud/HudWidgets.h"

#include <cmath>
#include <string>

#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/characters/DynamicBuffData.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/TimerDelay.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/meta/GameMenu.h"

namespace duskline {

namespace {
constexpr float kTipMessageSeconds = 1;
}  // namespace

// ---- BuffTimerItem

void BuffTimerItem::Describe(dusk::Schema<BuffTimerItem>& s) {
  s.Field("ImgIcon", &BuffTimerItem::ImgIcon)
      .Field("ImgTimer", &BuffTimerItem::ImgTimer)
      .Field("GroupDesc", &BuffTimerItem::GroupDesc)
      .Field("TextNameOut", &BuffTimerItem::TextNameOut)
      .Field("TextName", &BuffTimerItem::TextName)
      .Field("TextDesc", &BuffTimerItem::TextDesc);
}

void BuffTimerItem::Init(std::shared_ptr<DynamicBuffData> buff, BattleHUDPanel& hud) {
  // The item shares ownership of the buff, so the data stays valid while it is shown. The time
  // counts from this call, not from any start time in the buff.
  buff_ = std::move(buff);
  hud_ = &hud;
  enterTime_ = GameHelper::GameTime();
  if (dusk::Image* timer = ImgTimer.Get()) timer->SetFillAmount(1);
  // With no buff the item shows a full ring and keeps its earlier icon and texts; OnFrame then
  // does nothing and BuffId gives 0.
  if (!buff_) return;
  const BuffData& data = buff_->StaticData;
  if (dusk::Image* icon = ImgIcon.Get()) icon->SetSprite(data.Icon);
  const std::string& name = GameDataManager::GetText(data.Name);
  if (dusk::Text* text = TextName.Get()) text->SetText(name);
  if (dusk::Text* text = TextNameOut.Get()) text->SetText(name);
  if (dusk::Text* text = TextDesc.Get()) text->SetText(GameDataManager::GetText(data.Desc));
}

int BuffTimerItem::BuffId() const { return buff_ ? buff_->StaticData.Id : 0; }

void BuffTimerItem::OnFrame() {
  if (!buff_) return;
  // Read anew each frame, so a changed RealDuration moves the end of a running timer.
  const float duration = buff_->RealDuration;
  const float elapsed = GameHelper::GameTime() - enterTime_;
  if (elapsed > duration) {
    // The panel is handed this item to take out, so the frame ends here and no field is touched
    // afterwards.
    if (BattleHUDPanel* hud = hud_.Get()) hud->ExitBuffTimer(BuffId(), *this);
    return;
  }
  // The ring runs down from 1 to 0: with a duration of 10 and 4 seconds gone it stands at 0.6. A
  // zero duration gives 0 instead of a division by zero.
  if (dusk::Image* timer = ImgTimer.Get()) timer->SetFillAmount(duration > 0 ? (duration - elapsed) / duration : 0);
}

void BuffTimerItem::OnPointerDown(dusk::PointerEvent&) {
  // The description is visible only while the pointer is held on the item.
  if (dusk::SceneObject* desc = GroupDesc.Get()) desc->SetActive(true);
}

void BuffTimerItem::OnPointerUp(dusk::PointerEvent&) {
  if (dusk::SceneObject* desc = GroupDesc.Get()) desc->SetActive(false);
}

// ---- LevelGroupHandler

void LevelGroupHandler::Describe(dusk::Schema<LevelGroupHandler>& s) {
  s.Field("TextCurrentLevel", &LevelGroupHandler::TextCurrentLevel);
}

std::string LevelGroupHandler::Caption(int level) {
  int map = 1;
  // The call returns the wave and writes the map number into `map`, so it must come before both
  // are used.
  int wave = GameDataManager::ExchangeTotalLevelToBigSub(level, false, map);
  const auto& maps = GameDataManager::BigMapInfos;
  std::string label = std::to_string(map);
  // The map number counts from 1: only the last map is the endless one.
  if (!maps.empty() && map == static_cast<int>(maps.size())) {
    label = "<size=60>" + Texts::String_Infinite() + "</size>";
    // On the endless map the wave starts over after WaveCount. With 10 waves, wave 23 shows as 3,
    // and wave 20 gives remainder 0 and so shows as 10. A WaveCount of 0 skips the remainder,
    // which would divide by zero.
    const int waves = maps.back().WaveCount;
    if (waves != 0) {
      wave %= waves;
      if (wave == 0) wave = waves;
    }
  }
  return label + " - <size=60>" + std::to_string(wave) + "</size>";
}

void LevelGroupHandler::OnCreated() {
  EventDispatcher::AddEventListener(Texts::EventOnAdditionalLevelChanged,
                                    EventListener(*this, &LevelGroupHandler::OnAdditionalLevelChanged));
}

void LevelGroupHandler::OnDestroyed() {
  EventDispatcher::RemoveEventListener(Texts::EventOnAdditionalLevelChanged,
                                       EventListener(*this, &LevelGroupHandler::OnAdditionalLevelChanged));
}

void LevelGroupHandler::OnAdditionalLevelChanged() {
  // The caption is for the level after the stored number: an AdditionalLevel of 0 asks for level
  // 1.
  if (dusk::Text* text = TextCurrentLevel.Get()) text->SetText(Caption(UserData::AdditionalLevel + 1));
}

// ---- GroupEnemyRemainHandler

void GroupEnemyRemainHandler::Describe(dusk::Schema<GroupEnemyRemainHandler>& s) {
  s.Field("ImgRemain", &GroupEnemyRemainHandler::ImgRemain).Field("TextRemain", &GroupEnemyRemainHandler::TextRemain);
}

void GroupEnemyRemainHandler::OnFrame() {
  const GameMenu* menu = GameMenu::Instance();
  const GameWorld* world = GameWorld::Instance();
  if (!menu || menu->state == GameState::Ready || !world) return;
  const int total = world->TotalSubLevelEnemyCount;
  const int remain = world->RemainSubLevelEnemyCount;
  // Nothing is redrawn until a count changes. The total is compared as well, since the same
  // remainder of another total is a different share. A total of 0 or less keeps the last display
  // and avoids dividing by zero.
  if (total <= 0 || (remain == lastRemain_ && total == lastTotal_)) return;
  if (dusk::Image* fill = ImgRemain.Get()) fill->SetFillAmount(static_cast<float>(remain) / static_cast<float>(total));
  // Rounded up so that 0% appears only when no enemy remains: 1 of 300 is 0.33 and shows as 1%.
  const int percent = static_cast<int>(std::ceil(static_cast<double>(remain) * 100.0 / total));
  if (dusk::Text* text = TextRemain.Get())
    text->SetText(dusk::Format(Texts::String_ENEMYREMAIN(), std::to_string(percent) + "%"));
  lastRemain_ = remain;
  lastTotal_ = total;
}

// ---- Tip messages

void TipMessageItem::Describe(dusk::Schema<TipMessageItem>& s) { s.Field("TextContent", &TipMessageItem::TextContent); }

void TipMessageItem::Init(const std::string& text) {
  if (dusk::Text* content = TextContent.Get()) content->SetText(text);
  // The callback holds a reference instead of a plain pointer, so an item destroyed within the
  // second is skipped. The battle is looked up when the timer fires, as it may have ended by then.
  dusk::Ref<dusk::SceneObject> self(&Owner());
  TimerDelay::Schedule(kTipMessageSeconds, dusk::Ref<dusk::Object>(this), [self] {
    if (BattleManager* battle = BattleManager::Current; battle && self) battle->GameFxDespawner(self.Get());
  });
}

void TipMessageController::Describe(dusk::Schema<TipMessageController>& s) {
  s.Field("ItemPrefab", &TipMessageController::ItemPrefab);
}

void TipMessageController::OnCreated() {
  EventDispatcher::AddEventListener(Texts::EventOnShowTipMessage,
                                    EventListener(*this, &TipMessageController::OnShowTipMessage));
}

void TipMessageController::OnDestroyed() {
  EventDispatcher::RemoveEventListener(Texts::EventOnShowTipMessage,
                                       EventListener(*this, &TipMessageController::OnShowTipMessage));
}

void TipMessageController::OnShowTipMessage(const std::string& text) {
  // The menu and the battle HUD each have one; only the one on screen shows the tip.
  if (!Owner().ActiveInHierarchy()) return;
  BattleManager* battle = BattleManager::Current;
  // Tips come from the battle's spawner, so without a current battle the message is dropped.
  if (!battle || !ItemPrefab) return;
  dusk::Transform* item = battle->GameFxSpawner(&ItemPrefab->Prototype(), dusk::Vec3(0), dusk::kIdentity);
  if (!item) return;
  item->SetParent(&GetTransform(), false);
  // Position and scale are set after parenting because they are relative to the new parent, and an
  // instance may arrive with other values.
  item->SetLocalPose(dusk::Vec3(0), dusk::kIdentity);
  item->SetLocalScale(dusk::Vec3(1));
  if (auto* tip = item->Owner().GetComponent<TipMessageItem>()) tip->Init(text);
}

}  // namespace duskline
