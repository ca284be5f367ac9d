#pragma once
// Bodies as the game spawns them (shipped templates, records and graphs) in the navigation tests' yard, on a floor
// they stand on.

#include <string>
#include <utility>
#include <vector>

#include "../core/ShippedComponents.h"
#include "TaskFixture.h"
#include "engine/base/Files.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavTestMaps.h"
#include "engine/physics/Collider.h"
#include "game/data/StaticDatas.h"

namespace duskline::test {

class YardFixture : public TaskFixture {
 protected:
  void SetUp() override {
    TaskFixture::SetUp();
    previousRoot_ = dusk::AssetRoot();
    RegisterShippedComponents();
    w.Create("Map").AddComponent<dusk::NavMeshSurface>()->Build(dusk::navtest::Yard());
    dusk::SceneObject& floor = w.Create("Floor");
    floor.SetLayer(Layers::GroundLayer);
    floor.GetTransform().SetPosition(dusk::Vec3(0, -0.5f, 0));
    floor.AddComponent<dusk::BoxCollider>()->SetSize(dusk::Vec3(20, 1, 20));
    // The templates' default buffs name records these tests have no table for.
    savedBuffs_ = std::exchange(StaticDatas::DefaultBuffAttachedIds, {});
  }
  /// The record of the walking zombie, running `graphs` (none: the test gives it its own).
  static ActorInfo WalkerRecord(std::vector<std::string> graphs = {}) {
    ActorInfo walker;
    walker.Id = 201;
    walker.Prefab = "Zombie_Walker";
    walker.HP = 60;
    walker.Attack = 8;
    walker.Speed = 1.2f;
    walker.AIConfig = AIConfig{std::move(graphs), {}};
    return walker;
  }
  void TearDown() override {
    TaskFixture::TearDown();
    StaticDatas::DefaultBuffAttachedIds = savedBuffs_;
    dusk::SetAssetRoot(previousRoot_);
  }

 private:
  std::string previousRoot_;
  std::vector<int> savedBuffs_;
};

}  // namespace duskline::test
