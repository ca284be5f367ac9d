/*
 * Drives a two-step prompt whose buttons arrive as messages. Init puts the first group up and
 * counts the showing; a yes swaps in the second group, and agreeing there pays the coins, hides
 * the panel and then opens the store page. The shared currentState decides which answer the close
 * button stands for and guards the payment. Init has to run before each showing, because Hide
 * leaves the groups as they are and the logged events carry the number that Init raises.
 */
#include "game/meta/CommentPanel.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/GameLauncher.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/rewards/RewardFlyTo.h"
#include "game/services/GameHelperAnalytics.h"
#include "game/services/ServiceSink.h"

namespace duskline {
namespace {

void PlaySound(std::string_view path) {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(path);
}

using WeaponScreens::SetActive;
using WeaponScreens::SetText;

/// The event's name followed by how often the panel was shown.
void LogCounted(std::string_view event) {
  // The count is appended without a separator: at a count of 3, the event "X" is logged as "X3".
  GameHelper::LogEvent(std::string(event) + std::to_string(UserData::NewRatePanelShowTimes));
}

}  // namespace

void CommentPanel::Describe(dusk::Schema<CommentPanel>& schema) {
  schema.Field("GroupOne", &CommentPanel::GroupOne)
      .Field("GroupTwo", &CommentPanel::GroupTwo)
      .Field("ImgDiamond", &CommentPanel::ImgDiamond)
      .Field("TextDiamondCount", &CommentPanel::TextDiamondCount)
      .Field("TextTitle", &CommentPanel::TextTitle)
      .Field("TextDesc", &CommentPanel::TextDesc)
      .Field("TextYes", &CommentPanel::TextYes)
      .Field("TextAdviseNow", &CommentPanel::TextAdviseNow)
      .Message("OnClickToTwo", &CommentPanel::OnClickToTwo)
      .Message("OnClickToComment", &CommentPanel::OnClickToComment)
      .Message("OnClickNo", &CommentPanel::OnClickNo)
      .Message("OnClickClose", &CommentPanel::OnClickClose);
}

// The fixed captions are written once; the reward line is left to Init, which writes it again at
// every showing.
void CommentPanel::OnStart() {
  SetText(TextTitle, Texts::String_CommentPanelTitle());
  SetText(TextDesc, Texts::String_CommentPanelDesc());
  SetText(TextYes, Texts::String_Like());
  SetText(TextAdviseNow, Texts::String_AdviseNow());
}

void CommentPanel::Init() {
  SetActive(GroupOne, true);
  SetActive(GroupTwo, false);
  currentState = CommentPanelState::One;
  SetText(TextDiamondCount, Texts::String_Coin() + " x" + std::to_string(StaticDatas::RateCoin));
  // Raised before the event is logged, so the event carries this showing's number: a count of 2
  // becomes 3 and 3 is logged.
  ++UserData::NewRatePanelShowTimes;
  LogCounted(Texts::StatisticsEventShowRatePanel);
}

void CommentPanel::OnClickToTwo() {
  PlaySound(Texts::SoundPathBtnNormal);
  SetActive(GroupOne, false);
  SetActive(GroupTwo, true);
  currentState = CommentPanelState::Two;
  LogCounted(Texts::StatisticsEventRateYesStepOne);
}

void CommentPanel::OnClickToComment() {
  // One reward per showing: the second step is left at once, and only a shown second step pays.
  if (currentState != CommentPanelState::Two || !Owner().ActiveInHierarchy()) return;
  currentState = CommentPanelState::One;
  PlaySound(Texts::SoundPathBtnNormal);
  // Only the visual effect depends on the icon. The coins come from PayCoin below, so an unset
  // icon loses the animation and not the reward.
  if (dusk::Image* from = ImgDiamond.Get()) RewardFlyTo::Menu(from->Owner(), DiamondSpawnerType::Coin);
  if (GameMenu* menu = GameMenu::Instance()) menu->PayCoin(StaticDatas::RateCoin, "评论奖励");
  Hide();
  LogCounted(Texts::StatisticsEventRateYesStepTwo);
  // The coins are paid and the panel is hidden by now, so an empty store page or a failed opening
  // takes nothing back from the player.
  const dusk::Settings* settings = Services().settings;
  if (!settings || settings->storePage.empty()) return;
  if (!GameLauncher::Machine().OpenAddress(settings->storePage))
    dusk::log::Warning("The store page {} could not be opened", settings->storePage);
}

void CommentPanel::OnClickNo() {
  PlaySound(Texts::SoundPathBtnNormal);
  Hide();
  LogCounted(Texts::StatisticsEventRateNo);
}

void CommentPanel::OnClickClose() {
  PlaySound(Texts::SoundPathBtnMenuClose);
  if (currentState == CommentPanelState::One) {
    OnClickNo();
  } else {
    OnClickToComment();
  }
  // Needed besides Hide: OnClickToComment returns before Hide when the panel is not active in the
  // hierarchy, and the flag would then stay set.
  if (GameMenu* menu = GameMenu::Instance()) menu->IsShowingRate = false;
}

// Every way out of the panel frees the prompts it holds back (the quick unlock, the trial offer).
void CommentPanel::Hide() {
  Owner().SetActive(false);
  if (GameMenu* menu = GameMenu::Instance()) menu->IsShowingRate = false;
}

}  // namespace duskline
