/*
 * Small independent components for testers that share no state: one wipes the stored data, and the
 * others log contacts, push a bullet and load a scene. Their findings are logged as errors.
 */
#include "game/services/DebugTools.h"

#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/data/GameDataManager.h"
#include "game/meta/EraseAllData.h"

namespace duskline {

void ClearDataResetGuide::Describe(dusk::Schema<ClearDataResetGuide>& schema) {
  schema.Message("OnClickClear", &ClearDataResetGuide::OnClickClear);
}

void ClearDataResetGuide::OnClickClear() {
  // The flag is cleared first, so it is already false when the erase reloads the scene.
  GameDataManager::CloseGuide = false;
  EraseAllData();
}

void ColliderTest::OnCollisionEnter(dusk::Collider&, const dusk::Collision& collision) {
  // A collision may come without a collider, and then nothing is logged.
  if (collision.collider) dusk::log::Error("{}", collision.collider->Owner().Name());
}

void ColliderTest::OnTriggerEnter(dusk::Collider&, dusk::Collider& other) {
  dusk::log::Error("{}", other.Owner().Name());
}

void AddForceTest::Describe(dusk::Schema<AddForceTest>& schema) {
  schema.Field("Bullet", &AddForceTest::Bullet).Field("Factor", &AddForceTest::Factor);
}

void AddForceTest::OnFrame() {
  dusk::Engine* engine = dusk::Engine::Current();
  if (!engine || !engine->GetInput().PointerPressed() || !Bullet) return;
  dusk::SceneObject& bullet = Bullet->Instantiate(dusk::Vec3(0), dusk::Quat(1, 0, 0, 0));
  // A template without a rigid body is still instantiated, only not pushed. A Factor of 0.5 gives
  // a force of 500 times the forward vector.
  if (dusk::RigidBody* body = bullet.GetComponent<dusk::RigidBody>())
    body->AddForce(Owner().GetTransform().Forward() * (Factor * 1000.0f));
}

void AddSceneTest::OnStart() { load_ = dusk::SceneLoader::LoadAsync("Scenes_01"); }

void AddSceneTest::OnFrame() {
  dusk::log::Error("1");
  if (reported_ || !load_ || !load_->IsDone()) return;
  reported_ = true;
  dusk::World& world = dusk::World::Get();
  // IsDone tells only that the load has ended, so looking the scene up by name decides between
  // success and failure.
  if (dusk::Scene* scene = world.FindScene("Scenes_01")) {
    world.SetActiveScene(*scene);
    dusk::log::Error("Scenes_01 loaded and active");
  } else {
    dusk::log::Error("Scenes_01 did not load");
  }
}

}  // namespace duskline
