#pragma once
// What both reward wheels are made of: the setup asset (the slices' rewards, skin and spin pace), the slices with
// their rim pegs, and the shared body of a wheel (skins, slice angles, idle lights).

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/data/BattleEventRecords.h"
#include "game/data/RewardType.h"

namespace dusk {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace dusk

namespace duskline {

enum class WheelTheme { Theme1 = 0, Theme2 = 1, Theme3 = 2, Theme4 = 3, Theme5 = 4 };

/// The wheel's designer data, loaded once from the resource "FortuneWheelSetup".
struct SpinWheelSetup {
  std::vector<RewardItem> rewarItem = std::vector<RewardItem>(8);  ///< Slice order.
  WheelTheme theme = WheelTheme::Theme1;
  int speed = 0;            ///< Whole turns per second of spin.
  int spinDurationMin = 0;  ///< Shortest spin, seconds.
  int spinDurationMax = 0;  ///< Upper bound of the spin, seconds, excluded.
  int spinTurnCost = 300;   ///< Not read.
  bool freeTurn = false;    ///< Not read.
  bool paidTurn = false;    ///< Not read.

  static void Describe(dusk::Schema<SpinWheelSetup>& schema);
  /// The loaded setup; none when the resource is missing or malformed (logged once).
  static const SpinWheelSetup* Instance();
  /// Replaces the loaded setup (tests); none unloads it.
  static void SetInstance(const SpinWheelSetup* setup);
};

/// One peg on a slice's rim.
class PointCollider final : public dusk::Component {
 public:
  dusk::Ref<dusk::Image> pointSprite;

  static void Describe(dusk::Schema<PointCollider>& schema);
};

class WheelBody;

class ChunkSlice final : public dusk::Component {
 public:
  dusk::Ref<dusk::Image> iconSpRend;  ///< Reward icon.
  dusk::Ref<dusk::Image> spRend;      ///< Slice background.
  dusk::Ref<dusk::Text> TextDesc;
  dusk::Ref<dusk::Text> valueText;
  dusk::Ref<dusk::Text> diamondRatioText;
  std::vector<dusk::Ref<PointCollider>> pointCollider;  ///< Its pegs, at least three.
  dusk::Ref<dusk::SceneObject> ImgTrial;
  RewardType rewardType = RewardType::Diamond;
  int myIndex = 0;  ///< Sibling index under the disc = slice number.

  static void Describe(dusk::Schema<ChunkSlice>& schema);
  void UpdateValueText(const std::string& text);
  /// Shows the wheel's lit or unlit slice sprite.
  void SetLit(bool lit);
  void SetPegLit(int peg, bool lit);
  void StartPegChase();
  /// Stops the chase and shows every peg unlit.
  void StopPegChase();

 protected:
  void OnStart() override;

 private:
  WheelBody* Wheel() const;
  dusk::Routine PegChase();
  dusk::RoutineHandle chase_;
};

/// The skin, the disc of slices and the idle lights shared by the playable and the display-only wheel.
class WheelBody : public dusk::Component {
 public:
  dusk::Ref<dusk::Image> circleBorderSpRend;       ///< The rim.
  dusk::Ref<dusk::Image> arrowBgSpRend;            ///< The pointer's background.
  dusk::Ref<dusk::SceneObject> chunksParent;       ///< The turning disc.
  std::vector<dusk::Asset<dusk::Sprite>> pointSp;  ///< Pegs: 0 unlit, 1 lit.
  std::vector<dusk::Asset<dusk::Sprite>> chunkSp;  ///< Slices: 0 unlit, 1 lit.
  dusk::Asset<dusk::Sprite> circleBorderSp;
  dusk::Asset<dusk::Sprite> arrowBgSp;

  float anglePerItem = 0;  ///< Degrees per slice.
  std::vector<dusk::Ref<ChunkSlice>> chunkSlices;
  std::vector<dusk::Asset<dusk::Sprite>> chunkAllSp, dotAllSp, circleBorderAllSp, arrowAllSp;
  dusk::RoutineHandle anim1, anim2, anim3;  ///< Alternating light, chase light, won-slice blink.
  int count = 0;                            ///< Steps of the alternating light.

  static void Describe(dusk::Schema<WheelBody>& schema);
  /// Loads the four skin sets and takes element `theme` of each as the unlit sprites.
  void LoadSkins(int theme);
  void ApplyFrameSprites();
  /// Starts or stops the idle lights.
  void WheelAnimation(bool start);
  /// The disc's angle about its axis, degrees in [0, 360).
  float DiscAngle() const;
  void SetDiscAngle(float degrees);
  /// Slice angles from the setup, the slice list, the rim and pointer sprites.
  void SetupDisc();

 protected:
  dusk::Routine AlternatingLight(bool evenLit);
  dusk::Routine ChaseLight(int index);
  float discAngle_ = 0;  ///< Degrees, as last set.
};

}  // namespace duskline
