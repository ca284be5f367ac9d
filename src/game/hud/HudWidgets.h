#pragma once
// Small widgets that live in the battle HUD: the running-buff timer row, the level caption, the remaining-enemies
// gauge and the short tip messages.

#include <memory>
#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace dusk {
class Image;
class SceneObject;
class Template;
class Text;
}  // namespace dusk

namespace duskline {

class BattleHUDPanel;
struct DynamicBuffData;

/// One row per running timed buff; it leaves by itself once the buff's time is over.
class BuffTimerItem : public dusk::Component, public dusk::PointerDownHandler, public dusk::PointerUpHandler {
 public:
  dusk::Ref<dusk::Image> ImgIcon;
  dusk::Ref<dusk::Image> ImgTimer;  ///< Fill: the share of the time left.
  dusk::Ref<dusk::SceneObject> GroupDesc;
  dusk::Ref<dusk::Text> TextNameOut;
  dusk::Ref<dusk::Text> TextName;
  dusk::Ref<dusk::Text> TextDesc;

  void Init(std::shared_ptr<DynamicBuffData> buff, BattleHUDPanel& hud);
  int BuffId() const;
  /// The instance this row shows.
  const DynamicBuffData* Buff() const { return buff_.get(); }

  void OnPointerDown(dusk::PointerEvent& event) override;
  void OnPointerUp(dusk::PointerEvent& event) override;

  static void Describe(dusk::Schema<BuffTimerItem>& s);

 protected:
  void OnFrame() override;

 private:
  std::shared_ptr<DynamicBuffData> buff_;
  dusk::Ref<BattleHUDPanel> hud_;
  float enterTime_ = 0;  ///< Scaled game time of Init.
};

/// "map - wave" of the player's level; the endless map shows its label and the wave within its wave count.
class LevelGroupHandler : public dusk::Component {
 public:
  dusk::Ref<dusk::Text> TextCurrentLevel;

  /// The caption for a player level (AdditionalLevel + 1).
  static std::string Caption(int level);

  static void Describe(dusk::Schema<LevelGroupHandler>& s);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void OnAdditionalLevelChanged();
};

/// The share of the sub-level's enemies still standing.
class GroupEnemyRemainHandler : public dusk::Component {
 public:
  dusk::Ref<dusk::Image> ImgRemain;
  dusk::Ref<dusk::Text> TextRemain;

  static void Describe(dusk::Schema<GroupEnemyRemainHandler>& s);

 protected:
  void OnFrame() override;

 private:
  int lastRemain_ = -1, lastTotal_ = -1;
};

class TipMessageItem : public dusk::Component {
 public:
  dusk::Ref<dusk::Text> TextContent;
  /// Shows the text and returns the item to the pool after 1 s.
  void Init(const std::string& text);
  static void Describe(dusk::Schema<TipMessageItem>& s);
};

class TipMessageController : public dusk::Component {
 public:
  dusk::Asset<dusk::Template> ItemPrefab;
  static void Describe(dusk::Schema<TipMessageController>& s);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void OnShowTipMessage(const std::string& text);
};

}  // namespace duskline
