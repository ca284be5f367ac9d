#pragma once
// The battle tip of a new total rescue level: the old and new level, and the three training bonuses counting up
// from the old level's values to the new ones in half a second, once the tip's appearing clip says so.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Text;
}

namespace duskline {

class RescueLevelUpTip final : public dusk::Component {
 public:
  dusk::Ref<dusk::Text> TextRescueLastLevel;
  dusk::Ref<dusk::Text> TextRescueLevel;
  dusk::Ref<dusk::Text> TextRescueHp;
  dusk::Ref<dusk::Text> TextRescueAttack;
  dusk::Ref<dusk::Text> TextRescueHeadShotFactor;

  bool hasChange = false;
  float changeStartTime = 0;  ///< Unscaled s.
  float startHp = 0, endHp = 0;
  float startAttack = 0, endAttack = 0;
  float startHeadShot = 0, endHeadShot = 0;  ///< Percent.
  float valueChangeDuration = 0.5f;          ///< s.

  static void Describe(dusk::Schema<RescueLevelUpTip>& schema);

  void Init();
  void AnimEventChangeValueStart();

 protected:
  void OnFrame() override;

 private:
  void Show(float hp, float attack, float headShot);
};

}  // namespace duskline
