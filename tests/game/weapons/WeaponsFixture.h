/*
 * Gives weapon tests a common starting state and components that record what reaches them. The
 * suite loads the tables once up front and clears them at the end, while SetUp loads them again
 * for each test, resets the saved weapon levels and starts collecting log lines. A test then
 * builds objects with Make and Box, adds probes, advances the world with Frames and reads the
 * probes' public fields. HitProbe is reached by a named message, the other two through listener
 * interfaces. TearDown detaches the log observer before it resets the world.
 */
#pragma once
// A fresh world per test with the shipped weapon tables, and small probes that record what a weapon sends.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/ai/Alerts.h"
#include "game/characters/Hit.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/data/DataFixture.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/weapons/IGunListener.h"

namespace duskline::test {

/// Records every "OnHit" its object receives.
class HitProbe : public dusk::Component {
 public:
  std::vector<Hit> hits;
  void OnHit(const Hit& hit) { hits.push_back(hit); }
  // The handler is bound to the message by this string, so it must match the name the sender uses.
  static void Describe(dusk::Schema<HitProbe>& s) { s.Message("OnHit", &HitProbe::OnHit); }
};

/// Counts the gun events it hears.
class GunListenerProbe : public dusk::Component, public IGunListener {
 public:
  int fire = 0, emptyFire = 0, ceaseFire = 0, bulletLoad = 0, fullyLoaded = 0, magazineLoadStart = 0;
  // One entry for each OnFire, in order, so its size equals the fire count.
  std::vector<float> delays;
  void OnFire(float delay) override {
    ++fire;
    delays.push_back(delay);
  }
  void OnEmptyFire() override { ++emptyFire; }
  void OnCeaseFire() override { ++ceaseFire; }
  void OnBulletLoad() override { ++bulletLoad; }
  void OnFullyLoaded() override { ++fullyLoaded; }
  void OnMagazineLoadStart() override { ++magazineLoadStart; }
  static void Describe(dusk::Schema<GunListenerProbe>&) {}
};

/// Keeps the alerts it hears while registered.
class AlertProbe : public dusk::Component, public IAlertListener {
 public:
  std::vector<GeneratedAlert> heard;
  void OnAlert(const GeneratedAlert& alert) override { heard.push_back(alert); }
  static void Describe(dusk::Schema<AlertProbe>&) {}

 protected:
  // Registration follows the enabled state, so a disabled probe hears nothing and the alert list
  // does not keep a probe that has been switched off.
  void OnEnabled() override { Alerts::AddListener(*this); }
  void OnDisabled() override { Alerts::RemoveListener(*this); }
};

class WeaponsFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadShippedTables(); }
  static void TearDownTestSuite() { GameDataManager::Clear(); }

  void SetUp() override {
    // Guns write their level's attack and magazine into the shared records: every test starts from the table.
    ASSERT_NO_FATAL_FAILURE(LoadShippedTables());
    UserData::WeaponLevelDic.clear();
    UserData::AdditionalLevel = 0;
    // The observer holds a pointer to this fixture, so TearDown must replace it before the fixture
    // is destroyed. It keeps every level except Info, which lets a test check that nothing was
    // reported by finding the list empty.
    dusk::log::SetObserver([this](dusk::LogLevel level, std::string_view line) {
      if (level != dusk::LogLevel::Info) logged.emplace_back(line);
    });
  }
  void TearDown() override {
    // Detached first, so lines logged while the world is reset are not collected.
    dusk::log::SetObserver({});
    dusk::World::Reset();
    UserData::WeaponLevelDic.clear();
    UserData::AdditionalLevel = 0;
  }

  // The default step is 0.02 s, so Frames(50) advances one second.
  void Frames(int n, float seconds = 0.02f) {
    for (int i = 0; i < n; ++i) world.Step(seconds);
  }
  // Matches any part of a line; Info lines are never found, since the observer drops them.
  bool Logged(std::string_view part) const {
    for (const std::string& line : logged)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  dusk::SceneObject& Make(const char* name, dusk::Vec3 position = dusk::Vec3(0.0f), dusk::Transform* parent = nullptr) {
    dusk::SceneObject& o = world.Create(name, parent);
    o.GetTransform().SetPosition(position);
    return o;
  }
  /// A solid box on a layer, optionally with a body.
  dusk::BoxCollider& Box(const char* name, dusk::Vec3 position, int layer, bool withBody = false, bool kinematic = true,
                         dusk::Transform* parent = nullptr) {
    dusk::SceneObject& o = Make(name, position, parent);
    o.SetLayer(layer);
    // The body is added before the collider; without one, the kinematic argument has no effect.
    if (withBody) {
      auto* body = o.AddComponent<dusk::RigidBody>();
      body->SetKinematic(kinematic);
    }
    auto* box = o.AddComponent<dusk::BoxCollider>();
    box->SetSize(dusk::Vec3(0.5f));
    return *box;
  }

  // Bound when the fixture is constructed; the test framework constructs a new one for each test,
  // after the previous TearDown has reset the world.
  dusk::World& world = dusk::World::Get();
  std::vector<std::string> logged;
};

}  // namespace duskline::test
