#pragma once
// A battle in code for the HUD and the controls: the menu in Playing, the battle camera rig, and a player body with
// its input layer, controller, inventory and an equipped gun.

#include <string>
#include <vector>

#include "engine/render/components/Camera.h"
#include "game/characters/MotorFixture.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/hud/Register.h"
#include "game/hud/ThirdPersonCamera.h"
#include "game/hud/ThirdPersonController.h"
#include "game/hud/ThirdPersonInput.h"
#include "game/meta/GameMenu.h"
#include "game/weapons/CharacterInventory.h"

namespace duskline::test {

/// Counts the aim events and keeps the last aimed motor.
class AimEventProbe : public dusk::Component {
 public:
  int enters = 0, exits = 0;
  CharacterMotor* last = nullptr;
  void OnEnter(CharacterMotor* motor) {
    ++enters;
    last = motor;
  }
  void OnExit() { ++exits; }
  static void Describe(dusk::Schema<AimEventProbe>&) {}

 protected:
  void OnCreated() override {
    EventDispatcher::AddEventListener(Texts::EventOnEnterAim, EventListener(*this, &AimEventProbe::OnEnter));
    EventDispatcher::AddEventListener(Texts::EventOnExitAim, EventListener(*this, &AimEventProbe::OnExit));
  }
  void OnDestroyed() override {
    EventDispatcher::RemoveEventListener(Texts::EventOnEnterAim, EventListener(*this, &AimEventProbe::OnEnter));
    EventDispatcher::RemoveEventListener(Texts::EventOnExitAim, EventListener(*this, &AimEventProbe::OnExit));
  }
};

class HudFixture : public MotorFixture {
 protected:
  void SetUp() override {
    MotorFixture::SetUp();
    RegisterHud();
    dusk::ComponentTypes::Add<AimEventProbe>("AimEventProbe");
    menu = w.Create("Menu").AddComponent<GameMenu>();
    menu->state = GameState::Playing;
    UserData::IsCenterCrosshair = true;
    UserData::IsAUTOFire = false;
    UserData::SlotOwnedList = {0, 1, 2};
  }
  void TearDown() override {
    UserData::SlotOwnedList.clear();
    MotorFixture::TearDown();
  }

  /// The battle camera rig at the origin, looking along +Z.
  ThirdPersonCamera* MakeCamera() {
    dusk::SceneObject& rig = w.Create("SceneCamera");
    rig.SetTag("MainCamera");
    rig.AddComponent<dusk::Camera>();
    camera = rig.AddComponent<ThirdPersonCamera>();
    world->CurrentCamera = camera;
    return camera;
  }

  /// The player at `position` with a gun of `magazine` rounds in slot 0, equipped and ready.
  Body MakePlayer(dusk::Vec3 position = dusk::Vec3(0), int magazine = 30) {
    Body b = MakeBody("Player", position, 100);
    b.actor->GroupId = Layers::GroupPlayerId;
    b.object->SetActive(false);
    inventory = b.object->AddComponent<CharacterInventory>();
    controller = b.object->AddComponent<ThirdPersonController>();
    input = b.object->AddComponent<ThirdPersonInput>();
    b.object->SetActive(true);
    b.actor->Inventory = inventory;
    gun = MakeGun("PlayerGun", magazine);
    gun->GetTransform().SetParent(&b.object->GetTransform(), false);
    inventory->WeaponDic[0] = SlotOf(*gun);
    inventory->SetCurrentSlotId(0);
    b.motor->SetEquipWeapon(SlotOf(*gun));
    b.motor->Init();
    world->CurrentPlayer = b.actor;
    if (camera) camera->Target = b.motor;
    Frames(80);
    return b;
  }

  GameMenu* menu = nullptr;
  ThirdPersonCamera* camera = nullptr;
  ThirdPersonInput* input = nullptr;
  ThirdPersonController* controller = nullptr;
  CharacterInventory* inventory = nullptr;
  Gun* gun = nullptr;
};

}  // namespace duskline::test
