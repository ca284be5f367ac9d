#pragma once
// One bonus row of the talent record: "HP +210", "Attack +84", "Head-shot damage factor +5%".

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Text;
}

namespace duskline {

class TalentPropertyItem final : public dusk::Component {
 public:
  dusk::Ref<dusk::Text> TextDesc;
  dusk::Ref<dusk::Text> TextAdd;

  static void Describe(dusk::Schema<TalentPropertyItem>& schema);

  /// `strType` "Hp" and "Attack" show `iNum`, "HeadShotFactor" shows `fNum` in percent; any other does nothing.
  void Init(int iNum, float fNum, const std::string& strType);
};

}  // namespace duskline
