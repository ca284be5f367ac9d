// The `render` bench as the engine alone can run it: a street of the kit's models with 20 walking zombies in view,
// drawn at 720 x 1280. It has no interface over it; the game's battle with its HUD replaces it once it exists.

#include <chrono>
#include <cmath>
#include <memory>

#include "dev/Benches.h"
#include "dev/ClipPoser.h"
#include "dev/Graphics.h"
#include "dev/Process.h"
#include "dev/TemporaryFolder.h"
#include "dev/Viewers.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace dusk::dev {
namespace {

constexpr IVec2 kScreen{720, 1280};
constexpr int kZombies = 20;
constexpr int kWarmUpFrames = 10;
constexpr int kMeasuredFrames = 90;
constexpr float kFrame = 1.0f / 30.0f;  ///< Seconds of virtual time a frame.
constexpr float kLaneLength = 80.0f;    ///< Metres of street.

struct Street {
  std::vector<SceneObject*> zombies;
  std::vector<ClipPoser> walks;
  std::vector<float> phases;  ///< Seconds into the walk of each zombie.
};

bool Place(const std::string& model, Vec3 position, float yaw, std::string& error, SceneObject** made = nullptr) {
  SceneObject* object = PlaceModel(model, error);
  if (!object) return false;
  object->GetTransform().SetPose(position, Euler(0, yaw, 0));
  if (made) *made = object;
  return true;
}

bool BuildStreet(Street& street, const AnimationClip& walk, std::string& error) {
  Random random(20);
  bool ok = true;
  for (float z = 0; z < kLaneLength && ok; z += 10.0f) ok = Place("Models/Street/Road", {0, 0, z}, 0, error);
  for (float z = -2; z < kLaneLength && ok; z += 4.0f) {
    ok = Place("Models/Street/Sidewalk", {6.25f, 0, z}, 0, error) &&
         Place("Models/Street/Sidewalk", {-6.25f, 0, z}, 180, error);
  }
  // Building fronts on both sides, facing the lane: a shop, a floor and a roof.
  for (float z = 0; z < kLaneLength && ok; z += 6.0f) {
    for (float side : {-1.0f, 1.0f}) {
      const float yaw = side * 90.0f, x = side * 7.5f;
      ok = ok && Place("Models/Street/FacadeShop", {x, 0, z}, yaw, error) &&
           Place("Models/Street/FacadeFloor", {x, 3.6f, z}, yaw, error) &&
           Place("Models/Street/FacadeRoof", {x, 7.2f, z}, yaw, error);
    }
  }
  for (float z = 6; z < kLaneLength && ok; z += 12.0f)
    ok = Place("Models/Street/LampPost", {z / 12.0f > 3 ? 4.8f : -4.8f, 0.15f, z}, 0, error);
  ok = ok && Place("Models/Street/Barricade", {-2.0f, 0, 3.0f}, 0, error) &&
       Place("Models/Street/Barricade", {2.4f, 0, 3.4f}, 10, error) &&
       Place("Models/Street/Sedan", {-3.0f, 0, 34.0f}, 15, error) &&
       Place("Models/Street/Sedan", {3.2f, 0, 52.0f}, -160, error) &&
       Place("Models/Street/Crate", {2.0f, 0, 30.0f}, 30, error) &&
       Place("Models/Street/Fence", {0, 0, 70.0f}, 0, error) &&
       Place("Models/Street/WaterTower", {0, 0, 88.0f}, 0, error);
  // The crowd walks toward the camera, spread down the lane.
  for (int i = 0; i < kZombies && ok; ++i) {
    SceneObject* zombie = nullptr;
    const Vec3 at{random.Range(-4.0f, 4.0f), 0, 8.0f + static_cast<float>(i) * 1.2f + random.Range(0.0f, 1.0f)};
    ok = Place(i % 3 == 2 ? "Models/Zombies/Fatty" : "Models/Zombies/ZombieBase", at, 180 + random.Range(-25.0f, 25.0f),
               error, &zombie);
    if (!ok) break;
    street.zombies.push_back(zombie);
    street.walks.emplace_back(walk, zombie);
    street.phases.push_back(random.Range(0.0f, walk.length));
  }
  return ok;
}

bool RenderBench(Json& figures, std::string& error) {
  int logged = 0;
  log::SetObserver([&](LogLevel level, std::string_view) {
    if (level == LogLevel::Error || level == LogLevel::Exception) ++logged;
  });
  TemporaryFolder data;
  EngineOptions options;
  options.dataFolder = data.Path();
  options.offscreen = true;
  options.virtualClock = true;
  options.size = kScreen;
  bool ok = false;
  {
    Engine engine(options);
    Street street;
    Asset<AnimationClip> walk;
    ok = engine.Start(error) && (walk = AnimationClip::Load("Animations/Zombie/Walk", &error)) &&
         BuildStreet(street, *walk, error);
    if (ok) {
      engine.SetScriptedInput(true);
      SceneObject& eye = World::Get().Create("Eye");
      eye.SetTag("MainCamera");
      eye.GetTransform().SetPose({0, 1.6f, 0}, Euler(4, 0, 0));
      eye.AddComponent<Camera>()->FitsShadows = true;
      World::Get().SetDrawEnabled(true);
      double seconds = 0;
      for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        for (size_t z = 0; z < street.walks.size(); ++z)
          street.walks[z].Pose(street.phases[z] + static_cast<float>(frame) * kFrame);
        engine.Step(kFrame);
        RenderWorld::Finish();
        if (frame >= kWarmUpFrames)
          seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
      const RenderStats& stats = RenderSystem::Get().Stats();
      figures["fps"] = std::round(kMeasuredFrames / seconds * 10.0) / 10.0;
      figures["draw_calls"] = stats.drawCalls;
      figures["triangles"] = stats.triangles;
      figures["rss_mb"] = ResidentMegabytes();
      figures["scene"] = "engine street, 20 zombies, no HUD";
    }
    ReleaseGraphics();
  }
  log::SetObserver({});
  if (ok && logged > 0) {
    error = std::to_string(logged) + " errors logged";
    ok = false;
  }
  return ok;
}

const bool kRegistered = [] {
  Benches::Get().Add({"render", RenderBench}, true);
  return true;
}();

}  // namespace
}  // namespace dusk::dev
