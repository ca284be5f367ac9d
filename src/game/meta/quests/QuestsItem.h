#pragma once
// One row of the quest list: the quest's description, its progress bar and count, its reward slots and, when the
// quest is finished, the claim button (otherwise an "in progress" plaque). The row keeps the quest's id, not the
// record, and looks the record up whenever it needs it: a record claimed or removed meanwhile leaves the row inert.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

struct QuestsDynamicInfo;
struct QuestsStaticData;

class QuestsItem final : public dusk::Component {
 public:
  dusk::Ref<dusk::SceneObject> BG;      ///< The background of a claimable quest.
  dusk::Ref<dusk::SceneObject> BGGray;  ///< The background otherwise.
  dusk::Ref<dusk::Text> TextDesc;
  dusk::Ref<dusk::Image> ImgProgress;  ///< A filled bar.
  dusk::Ref<dusk::Text> TextProgress;
  dusk::Ref<dusk::SceneObject> BtnGet;
  dusk::Ref<dusk::SceneObject> GroupLock;
  // Per reward slot, by slot index.
  std::vector<dusk::Ref<dusk::SceneObject>> RewardItems;
  std::vector<dusk::Ref<dusk::Image>> ImgItemIcons;
  std::vector<dusk::Ref<dusk::Text>> TextItemCount;
  std::vector<dusk::Ref<dusk::SceneObject>> GroupRewardDesc;    ///< Tooltip opening below the slot.
  std::vector<dusk::Ref<dusk::SceneObject>> GroupUpRewardDesc;  ///< Tooltip opening above it.
  std::vector<dusk::Ref<dusk::Text>> TextRewardName;
  std::vector<dusk::Ref<dusk::Text>> TextUpRewardName;
  std::string CoinSprite = "Sprites/UI/Coin";
  std::string DiamondSprite = "Sprites/UI/Diamond";
  dusk::Color progressColor{174 / 255.0f, 244 / 255.0f, 40 / 255.0f, 1};
  dusk::Color progressColorGray{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1};

  int curIndex = 0;         ///< The row's place in the list.
  int currentIndex = 0;     ///< One more than the lowest row in view, as last announced.
  int maxContentCount = 0;  ///< Rows that fit the view, as last announced.

  static void Describe(dusk::Schema<QuestsItem>& schema);

  /// Shows quest `questId` as row `index` of the list.
  void Init(int questId, int index);
  int QuestId() const { return questId_; }
  /// Refreshes the row when it shows quest `id`.
  void UpdateItem(int id);
  void UpdateScrollViewCurrentIndex(int index, int maxCount);
  /// The claim button.
  void OnClickGet();
  /// A tap on reward slot `index`: the weapon's name in a tooltip.
  void OnClickRewardShowDesc(int index);
  void OnClickBtnCloseDesc();
  void CloseAllDesc();

  /// What a progress text shows: "progress/target", in whole minutes for a time goal.
  static std::string ProgressText(const QuestsStaticData& definition, int progress);
  /// The bar's fill: progress over target, full for a target of 0.
  static float ProgressFraction(const QuestsStaticData& definition, int progress);
  /// The rich-text description: grey as a whole before any progress, else the tip in its colour and the rest lilac.
  static std::string DescriptionText(const QuestsStaticData& definition, int progress);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Subscribe(bool add);
  const QuestsDynamicInfo* Record() const;
  /// Closes the tooltips of every row of this list.
  void CloseEveryRowDesc();

  int questId_ = 0;
};

}  // namespace duskline
