#pragma once
// One request to the game's message box: filled by the requester and raised with EventShowMessageBox(true, model).

#include <functional>
#include <string>

#include "engine/scene/Ref.h"

namespace duskline {

enum class MessageBoxType {
  Content = 0,      ///< `Content` as text.
  Icon = 1,         ///< The sprite at `IconPath` with the caption `IconName`.
  LongContent = 2,  ///< Leaves the content area as the previous request set it.
  Input = 3,        ///< The same.
};

struct MessageBoxModel {
  /// The defaults in the language active now.
  MessageBoxModel();

  duskline::MessageBoxType MessageBoxType = duskline::MessageBoxType::Content;
  std::string Title;  ///< "提示", translated.
  std::string Content;
  std::string IconPath;  ///< Resource path of the icon's sprite.
  std::string IconName;
  /// What the OK button spends, shown on tags under the icon (an offer to buy the weapon); 0 shows no tag.
  int IconPriceCoins = 0;
  int IconPriceDiamonds = 0;
  std::string BtnOKText;      ///< "确定", translated.
  std::string BtnCancelText;  ///< "否", translated; carried along, not shown.
  std::function<void()> OKCallback;
  std::function<void()> CloseCallback;
  /// The requester; once it is destroyed neither callback runs. None (never set): they always run.
  dusk::Ref<dusk::Object> Owner;
  bool IsConfirm = false;  ///< Carried along, not read.
  float Duration = -1;     ///< s; carried along, not read (−1: no automatic closing).
};

}  // namespace duskline
