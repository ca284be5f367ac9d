#pragma once
// A battle in code for the HUD and the controls: the menu in Playing, the battle camera rig, and a player body with
// its input layer, controller, inventory and an equipped gun.

#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "engine/render/components/Camera.h"
#include "game/characters/MotorFixture.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/Register.h"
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
  static void SetUpTestSuite() {
    dusk::SetAssetRoot(dusk::source_tree::AssetsDir());
    GameDataManager::Clear();
    std::string error;
    ASSERT_TRUE(GameDataManager::LoadStaticDatas(error)) << error;
  }
  static void TearDownTestSuite() { GameDataManager::Clear(); }

  void SetUp() override {
    MotorFixture::SetUp();
    RegisterData();  // The HUD's fixed labels translate themselves.
    RegisterHud();
    // No templates load here: hits raise no floating damage number.
    world->HitEnemyNumberPrefab.clear();
    dusk::ComponentTypes::Add<AimEventProbe>("AimEventProbe");
    menu = w.Create("Menu").AddComponent<GameMenu>();
    Frames(1);  // the menu's own start, which finds no map table here
    menu->state = GameState::Playing;
    logged.clear();
    faults.clear();
    UserData::IsCenterCrosshair = true;
    UserData::IsAUTOFire = false;
    UserData::SlotOwnedList = {0, 1, 2};
    dusk::SceneObject& ground = w.Create("Ground");
    ground.SetLayer(Layers::GroundLayer);
    ground.GetTransform().SetPosition(dusk::Vec3(0, -0.5f, 0));
    ground.AddComponent<dusk::BoxCollider>()->SetSize(dusk::Vec3(100, 1, 100));
    dusk::log::SetObserver([this](dusk::LogLevel level, std::string_view line) {
      if (level != dusk::LogLevel::Info) logged.emplace_back(line);
      if (level == dusk::LogLevel::Error || level == dusk::LogLevel::Exception) faults.emplace_back(line);
    });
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
    b.object->GetComponent<dusk::RigidBody>()->SetKinematic(true);  // stands where it is put
    b.object->SetActive(false);
    inventory = b.object->AddComponent<CharacterInventory>();
    controller = b.object->AddComponent<ThirdPersonController>();
    input = b.object->AddComponent<ThirdPersonInput>();
    b.object->SetActive(true);
    b.actor->Inventory = inventory;
    gun = MakeGun("PlayerGun", magazine);
    gun->WeaponId = 1001;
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

  /// An enemy body on the character layer, where the aim ray finds it.
  Body MakeEnemy(const std::string& name, dusk::Vec3 position, float health = 100000) {
    Body b = MakeBody(name, position, health);
    b.object->SetLayerRecursively(Layers::CharacterLayer);
    return b;
  }

  std::vector<std::string> faults;  ///< Errors and exceptions since the set-up.
  GameMenu* menu = nullptr;
  ThirdPersonCamera* camera = nullptr;
  ThirdPersonInput* input = nullptr;
  ThirdPersonController* controller = nullptr;
  CharacterInventory* inventory = nullptr;
  Gun* gun = nullptr;
};

}  // namespace duskline::test
