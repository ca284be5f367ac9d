/*
 * Sends a tappable flyer along a waypoint path at intervals while the menu is ready, and pays
 * coins for a reward video. GroupUFO keeps the timer and the current flyer; it hands each clone to
 * UFORunPathManager, which tweens it out and back and then calls back to have it destroyed. A tap
 * raises an event and removes the flyer early. UFOBonusPanel holds the payment: Init fixes the
 * amount, OnClickGet starts the video, and paid_ lets one reward through per Init.
 */
#include "game/meta/rewards/BonusFlyer.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/Saturate.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/rewards/RewardFlyTo.h"
#include "game/services/GameHelperAds.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {
namespace {

constexpr float kFlightSeconds = 6;  // Each way.

void PlaySound(std::string_view path) {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(path);
}

}  // namespace

// ---- Path

void UFORunPathManager::Describe(dusk::Schema<UFORunPathManager>& schema) {
  schema.Field("Points", &UFORunPathManager::Points);
}

void UFORunPathManager::OnDestroyed() {
  // Only the registered instance clears the shared reference, so destroying another copy leaves
  // the current one reachable.
  if (instance_.Get() == this) instance_.Reset();
}

void UFORunPathManager::RebuildPath() {
  pointPositions.clear();
  for (const auto& point : Points)
    if (dusk::SceneObject* object = point.Get()) pointPositions.push_back(object->GetTransform().Position());
  if (pointPositions.empty()) return;
  // Both ends are doubled, so waypoints A, B, C become A, A, B, C, C. The front is still the first
  // waypoint, which OnFrame compares against and SpawnUFO starts from.
  pointPositions.insert(pointPositions.begin(), pointPositions.front());
  pointPositions.push_back(pointPositions.back());
}

void UFORunPathManager::OnFrame() {
  dusk::SceneObject* first = Points.empty() ? nullptr : Points.front().Get();
  // The first waypoint stands for the whole path: a rebuild happens when it has left its stored
  // position or when nothing is stored yet.
  if (!first || (!pointPositions.empty() && first->GetTransform().Position() == pointPositions.front())) return;
  RebuildPath();
  // Ended tweens and vanished objects go first, so new points reach only flights still under way.
  std::erase_if(MoveObjects, [](const auto& entry) { return !entry.first || !entry.second.IsActive(); });
  for (const auto& [object, tween] : MoveObjects) dusk::Tweens::SetSplinePoints(tween, pointPositions);
}

bool UFORunPathManager::MoveTarget(dusk::SceneObject& go, float duration, std::function<void()> onComplete) {
  // A flight may be requested before the first OnFrame has built the path.
  if (pointPositions.empty()) RebuildPath();
  if (pointPositions.empty()) {
    dusk::log::Error("UFORunPathManager: the path has no waypoints");
    // False means no tween was started and onComplete will not run, so the caller has to clean up
    // its object.
    return false;
  }
  dusk::Ref<dusk::SceneObject> target(&go);
  // Shared because the callback may be copied, and each copy must see the same flag.
  auto mirrored = std::make_shared<bool>(false);
  dusk::TweenRef tween = dusk::Tweens::Spline(go.GetTransform(), pointPositions, duration, false);
  // Two ping-pong loops make one trip out and one back, so duration covers one direction: 6 s
  // gives a 12 s flight.
  tween.SetEase(dusk::Ease::Linear)
      .SetLoops(2, dusk::LoopMode::PingPong)
      .OnStepComplete([target, mirrored] {
        // The far end: the flyer turns round for the way back.
        if (*mirrored) return;
        *mirrored = true;
        if (dusk::SceneObject* object = target.Get()) object->GetTransform().SetLocalScale({-1, 1, 1});
      })
      .OnComplete([done = std::move(onComplete)] {
        // A copy runs, so that the callback may stop this tween or destroy its target.
        if (std::function<void()> call = done) call();
      });
  MoveObjects.emplace_back(target, tween);
  return true;
}

void UFORunPathManager::StopMoveTarget(const dusk::SceneObject& go) {
  // Pausing keeps the tween from reaching its completion callback after the flyer has been taken
  // away.
  for (auto& [object, tween] : MoveObjects)
    if (object.Get() == &go) tween.SetPaused(true);
  std::erase_if(MoveObjects, [&go](const auto& entry) { return entry.first.Get() == &go || !entry.first; });
}

// ---- Flyer

void GroupUFO::Describe(dusk::Schema<GroupUFO>& schema) {
  schema.Field("UFOPrefab", &GroupUFO::UFOPrefab).Message("OnClickUFO", &GroupUFO::OnClickUFO);
}

// Counting from the start makes the first flyer wait a full interval too.
void GroupUFO::OnStart() { lastUFOSpawnTime = dusk::GameTime().time; }

void GroupUFO::OnFrame() {
  GameMenu* menu = GameMenu::Instance();
  // The timer is not reset outside Ready. With an interval of 30 s and a last spawn at 100 s, a
  // return to Ready at 150 s spawns at once.
  if (!menu || menu->state != GameState::Ready) return;
  float now = dusk::GameTime().time;
  if (now - lastUFOSpawnTime < StaticDatas::UFOSpawnInterval) return;
  // Stamped before the attempt, so a spawn that fails also waits a full interval instead of
  // retrying each frame.
  lastUFOSpawnTime = now;
  SpawnUFO();
}

void GroupUFO::SpawnUFO() {
  dusk::SceneObject* prefab = UFOPrefab.Get();
  UFORunPathManager* path = UFORunPathManager::Instance();
  if (!prefab || !path) return;
  // A flyer still out (an interval shorter than a flight) gives way, so that only one is ever on screen.
  DestroyUFO();
  dusk::SceneObject& flyer =
      dusk::World::Get().Clone(*prefab, &Owner().GetTransform(), dusk::Vec3(0), dusk::Quat(1, 0, 0, 0));
  flyer.SetActive(true);
  UFO = &flyer;
  // Puts the flyer on the path before the tween first moves it. On the very first spawn the points
  // may still be empty; MoveTarget then builds them.
  if (!path->pointPositions.empty()) flyer.GetTransform().SetPosition(path->pointPositions.front());
  if (auto* button = flyer.GetComponent<dusk::Button>()) button->OnClick.AddListener(*this, [this] { OnClickUFO(); });
  dusk::Ref<GroupUFO> self(this);
  dusk::Ref<dusk::SceneObject> mine(&flyer);
  // The callback compares flyers, so the end of an older flight cannot destroy a newer one.
  bool flying = path->MoveTarget(flyer, kFlightSeconds, [self, mine] {
    GroupUFO* group = self.Get();
    if (group && group->UFO.Get() == mine.Get()) group->DestroyUFO();
  });
  if (!flying) DestroyUFO();
}

void GroupUFO::DestroyUFO() {
  dusk::SceneObject* flyer = UFO.Get();
  // Cleared before the teardown, so a call arriving meanwhile finds no flyer to destroy twice.
  UFO.Reset();
  if (!flyer) return;
  if (UFORunPathManager* path = UFORunPathManager::Instance()) path->StopMoveTarget(*flyer);
  // Destruction waits for the end of the frame, so a tap may end its own button.
  dusk::World::Get().Destroy(*flyer);
}

void GroupUFO::OnClickUFO() {
  // The button outlives DestroyUFO until the end of the frame; a second tap in that time must not
  // raise the event again.
  if (!UFO) return;
  EventDispatcher::TriggerEvent(Texts::EventOnClickUFO);
  DestroyUFO();
  PlaySound(Texts::SoundPathBtnNormal);
}

// ---- Bonus panel

void UFOBonusPanel::Describe(dusk::Schema<UFOBonusPanel>& schema) {
  schema.Field("ImgIcon", &UFOBonusPanel::ImgIcon)
      .Field("TextDesc", &UFOBonusPanel::TextDesc)
      .Field("TextGetReward", &UFOBonusPanel::TextGetReward)
      .Field("ImgVideo", &UFOBonusPanel::ImgVideo)
      .Message("OnClickGet", &UFOBonusPanel::OnClickGet)
      .Message("OnClickClose", &UFOBonusPanel::OnClickClose);
}

void UFOBonusPanel::OnCreated() { WeaponScreens::SetText(TextGetReward, GameDataManager::GetText("领取奖励")); }

int UFOBonusPanel::RewardCoins(int baseCoins, int enemies) {
  // Multiplied in 64 bits so that large factors cannot overflow int before the result is limited.
  // A base of 100, a multiple of 2 and 30 enemies give 6000.
  return SaturateToInt(static_cast<int64_t>(baseCoins) * StaticDatas::RandomRewardEnemyMultiple * enemies);
}

void UFOBonusPanel::Init() {
  paid_ = false;
  // Fixed here, so the coins paid are the ones shown even if the level data changes during the
  // video.
  cacheRewardCoinCount =
      RewardCoins(GameDataManager::GetBaseEnemyDropCoinCount(UserData::AdditionalLevel), UserData::LastLevelEnemyCount);
  WeaponScreens::SetText(TextDesc, std::to_string(cacheRewardCoinCount));
  WeaponScreens::LogAdButtonShow(Texts::VideoParameterRandomReward);
}

void UFOBonusPanel::OnClickGet() {
  if (paid_) return;
  GameHelper::LogEvent(Texts::StatisticsEventGetRandomRewardVideo, {{"level", UserData::AdditionalLevel}});
  // The panel may be destroyed while the video plays, so each callback looks it up again and does
  // nothing if it is gone.
  dusk::Ref<UFOBonusPanel> self(this);
  GameHelper::PlayRewardVideo(
      [self](const QuollixPlacement* placement) {
        if (UFOBonusPanel* panel = self.Get()) panel->OnVideoReward(placement);
      },
      [self] {
        if (UFOBonusPanel* panel = self.Get()) panel->OnVideoEnd();
      },
      [self](const QuollixError& error) {
        if (UFOBonusPanel* panel = self.Get()) panel->OnVideoFailed(error);
      },
      Texts::VideoParameterRandomReward, WeaponScreens::CurrentMapId(), dusk::Ref<dusk::Component>(this));
}

void UFOBonusPanel::OnVideoReward(const QuollixPlacement*) {
  // Comes before the paid_ check so that a repeated reward callback still takes the loading cover
  // away.
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  if (paid_) return;
  // Set before paying, so a reward arriving again during the calls below pays nothing.
  paid_ = true;
  GameHelper::LogEvent(Texts::StatisticsEventGetRandomRewardVideoSucceed, {{"level", UserData::AdditionalLevel}});
  if (GameMenu* menu = GameMenu::Instance()) menu->PayCoin(cacheRewardCoinCount, "随机奖励");
  // Started before the panel closes, because the panel's icon is where the flight begins.
  if (dusk::Image* from = ImgIcon.Get()) RewardFlyTo::Menu(from->Owner(), DiamondSpawnerType::Coin);
  OnClickClose();
}

// The end of a video pays nothing by itself; coins depend on the reward callback alone.
void UFOBonusPanel::OnVideoEnd() { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); }

void UFOBonusPanel::OnVideoFailed(const QuollixError&) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  // Neither paid_ nor the panel's visibility changes here, so the player can press the button
  // again.
  WeaponScreens::ShowVideoFailed();
}

void UFOBonusPanel::OnClickClose() {
  PlaySound(Texts::SoundPathBtnMenuClose);
  Owner().SetActive(false);
}

}  // namespace duskline
