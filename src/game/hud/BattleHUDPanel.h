#pragma once
// The battle HUD on the main menu's canvas: health, reload progress, head-shot coin tip, boss warning, survivor
// tips, hurt and low-health overlays, running-buff timers, buff screen effects, the weapon-slot groups and the
// buttons for pause, reload, zoom, auto-fire and look-around. It is shown and hidden, never destroyed in a run; it
// holds every battle object by checked handle and reads the battle state each frame.

#include <memory>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"

namespace dusk {
class CanvasGroup;
class ClipAnimation;
class Image;
class SceneObject;
class Template;
class Text;
class Transform;
}  // namespace dusk

namespace duskline {

class AmmoBar;
class BuffTimerItem;
class GrenadeBar;
class TouchJoyLookAround;
struct DynamicBuffData;

class BattleHUDPanel : public dusk::Component {
 public:
  /// Slots 0-2, super fire 3, temporary weapon 4.
  static constexpr int SlotCount = 5;

  /// The panel of the running game; none before it exists and once it is destroyed.
  static BattleHUDPanel* Instance();

  // ---- Template references
  dusk::Ref<dusk::SceneObject> GroupHurtEffect;
  dusk::Ref<dusk::ClipAnimation> HurtAnim;  ///< Found below GroupHurtEffect when created.
  dusk::Ref<dusk::ClipAnimation> HeadShotAnim;
  dusk::Ref<dusk::SceneObject> GroupHeadShot;
  dusk::Ref<dusk::Image> ImgScope;
  dusk::Ref<dusk::Transform> BuffTimerParent;
  dusk::Asset<dusk::Template> BuffTimerItemPrefab;
  dusk::Ref<dusk::ClipAnimation> NormalSlotAnim;
  std::vector<dusk::Ref<AmmoBar>> WeaponAmmoBars;  ///< Index = inventory slot id.
  dusk::Ref<duskline::GrenadeBar> GrenadeBar;
  dusk::Ref<dusk::ClipAnimation> TempWeaponSlotAnim;
  dusk::Ref<dusk::Image> ImgReloadWeaponBg;
  dusk::Ref<dusk::Image> ImgReloadWeaponMask;
  dusk::Ref<dusk::CanvasGroup> ChangeBattleAreaGroup;
  dusk::Ref<dusk::ClipAnimation> ChangeBattleAreaAnim;
  dusk::Ref<dusk::Image> ImgChangeBattleArea;
  dusk::Ref<dusk::CanvasGroup> GrenadeWhiteScreenGroup;
  dusk::Ref<dusk::ClipAnimation> GrenadeWhiteScreenAnim;
  dusk::Ref<dusk::Image> ImgGrenadeWhiteScreen;
  dusk::Ref<dusk::Image> ImgPlayerHpFront;
  dusk::Ref<dusk::Text> TextPlayerHpValue;
  dusk::Ref<dusk::Text> TextHeadKillCoin;
  dusk::Ref<dusk::SceneObject> BossWarning;
  dusk::Ref<dusk::SceneObject> RescueSucceedTip;
  dusk::Ref<dusk::ClipAnimation> RescueSucceedTipAnim;
  dusk::Ref<dusk::SceneObject> RescueBuffReward;
  dusk::Ref<dusk::Image> ImgRescueBuffIcon;
  dusk::Ref<dusk::Text> TextRescueBuffName;
  dusk::Ref<dusk::Text> TextRescueBuffDesc;
  dusk::Ref<dusk::SceneObject> RescueFailedTip;
  dusk::Ref<dusk::SceneObject> RescueLevelUpTip;
  dusk::Ref<dusk::ClipAnimation> LowHpAttackedAnim;
  dusk::Ref<dusk::Image> ImgLowHpWarnMask;
  dusk::Ref<dusk::Image> ImgBtnZoom;
  dusk::Ref<dusk::SceneObject> BtnZoom;
  std::vector<dusk::Asset<dusk::Sprite>> SpriteZooms;  ///< [0] auto-scope on, [1] off.
  dusk::Ref<dusk::SceneObject> GroupLookAround;
  dusk::Ref<TouchJoyLookAround> LookAroundStick;
  bool IsLookAround = false;
  dusk::Ref<dusk::Image> ImgLookAround;
  std::vector<dusk::Asset<dusk::Sprite>> SpriteLook;  ///< [0] normal, [1] look-around.
  dusk::Ref<dusk::SceneObject> BackPanel;
  dusk::Ref<dusk::SceneObject> LosePanel;
  dusk::Ref<dusk::SceneObject> WinPanel;
  dusk::Ref<dusk::Image> BtnAUTOFire;
  /// [0]/[1] on/off Chinese, [2]/[3] English, [4]/[5] traditional Chinese.
  std::vector<dusk::Asset<dusk::Sprite>> SpriteAUTOFire;
  std::vector<dusk::Ref<dusk::SceneObject>> BuffUIEffects;
  dusk::Ref<dusk::SceneObject> SuperFireVideo;
  dusk::Ref<dusk::SceneObject> SuperFireFree;

  float reloadTime = 0;  ///< s, last reload progress.
  float endTime = 0;     ///< s.
  /// Running timer rows by static buff id.
  dusk::OrderedMap<int, dusk::Ref<BuffTimerItem>> BuffTimerItemDic;

  /// The bar of a slot; none for a slot without a bar.
  AmmoBar* WeaponAmmoBar(int slot) const;
  /// The reload fill shown now (0..1).
  float ReloadFill() const;

  // ---- Operations of the battle flow
  void OnPlay();
  void InitImage();
  void ShowWinPanel();
  void ShowSubLevelResultPanel();
  void ShowLosePanel();
  /// Hides the battle's own slot rows and reload button while a wave result puts the menu's weapon-slot buttons in
  /// their place at the bottom edge, so that neither row shows through the other; shown again, exactly those that
  /// were shown before come back.
  void SetSlotRowsShown(bool shown);
  void UpdateSignLookState();
  void ExitBuffTimer(int id, BuffTimerItem& row);

  // ---- Button handlers
  void OnClickBtnReloadWeapon();
  void OnClickPauseBattle();
  void OnClickClosePausePanel();
  void OnClickBackToMain(int quitType);
  void OnClickZoom();
  void OnClickBtnAUTOFire();
  void OnClickSignLookAround();

  static void Describe(dusk::Schema<BattleHUDPanel>& s);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  void Subscribe(bool add);
  void OnHPLost();
  void OnUpdateHP(int current, int max);
  void OnHeadShot(int coins);
  void OnChangeBattleArea();
  void OnGrenadeWhiteScreen();
  void OnShowBossWarning();
  void OnRescueSucceed(int buffId);
  void OnRescueFailed();
  void OnRescueLevelUp();
  void OnLowHpAttackedWarning();
  void OnCancelLowHpWarning();
  void OnStartReloadBullet();
  void OnEndReloadBullet();
  void OnExitBattle();
  void OnBuffTimerEnter(std::shared_ptr<DynamicBuffData> buff);
  void OnBuffTimerExit(std::shared_ptr<DynamicBuffData> buff);
  void OnShowBuffUIEffect(int index, bool open);
  void OnEquipTempWeapon();
  void OnRecoverTempWeapon();
  void OnChangeSuperFireADIcon();
  void OnChangeBackSuperFireADIcon();
  void UpdateAutoFireSprite();
  void UpdateZoomSprite();
  /// Hides `object` after `seconds` of scaled time, unless the panel is gone by then.
  void HideLater(const dusk::Ref<dusk::SceneObject>& object, float seconds);

  float reloadFill_ = 0;
  std::vector<dusk::Ref<dusk::SceneObject>> hiddenSlotRows_;  ///< What SetSlotRowsShown(false) hid.
};

}  // namespace duskline
