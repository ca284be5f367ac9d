#pragma once
// The root of a map's anchor template. Each direct child is a zone named "A<number>"; each child of a zone is a
// point classified by its name: "100" the spawn point, three characters beginning with "1" a cover point, "99" the
// exit point, anything else an enemy point. Points are invisible markers: they are switched off once read.

#include <string>

#include "engine/scene/Component.h"
#include "game/battle/ZoneTemplateInfo.h"

namespace duskline {

class ScenePointHandler final : public dusk::Component {
 public:
  /// The zones read from the children, in zone order.
  AnchorPointData Datas;
  /// Why the last read failed (a zone child not named "A<number>"); empty when it succeeded.
  std::string Error;

  /// Reads the zones from the children again. False, with `Error` set and `Datas` empty, on a badly named zone.
  bool ResetPointData();
  /// Switches every object below the root on again, for editing and viewing.
  void ShowPoints();

  static void Describe(dusk::Schema<ScenePointHandler>&) {}

 protected:
  void OnCreated() override;
};

}  // namespace duskline
