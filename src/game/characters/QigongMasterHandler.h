#pragma once
// On one enemy kind: its animations call QigongStart (start effects at the actor's effect points) and QigongFire
// (an instant shot of the equipped gun at the motor's aim target) as clip events.

#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace duskline {

class CharacterMotor;

class QigongMasterHandler final : public dusk::Component {
 public:
  std::vector<dusk::Asset<dusk::Template>> StartEffectsPrefab;
  dusk::Ref<CharacterMotor> motor;

  static void Describe(dusk::Schema<QigongMasterHandler>& s);

  void QigongStart();
  void QigongFire();

 protected:
  void OnCreated() override;
};

}  // namespace duskline
