#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>

#include "dev/ClipPoser.h"
#include "dev/GameParts.h"
#include "dev/TemporaryFolder.h"
#include "dev/Tool.h"
#include "dev/Viewers.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/assets/MeshData.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/data/GameDataManager.h"
#include "game/weapons/FirstPersonView.h"

namespace dusk::dev {
namespace fs = std::filesystem;
namespace {

constexpr float kFieldOfView = 35.0f;          ///< Degrees, vertical: a longish lens, little distortion.
constexpr float kFogFreeRadius = 12.0f;        ///< Metres: smaller things are drawn without fog.
constexpr float kMargin = 1.12f;               ///< Room around the thing, as a share of the closest distance.
constexpr float kFrameSeconds = 1.0f / 30.0f;  ///< Of a frame that only settles the world.
/// From the thing toward the camera at yaw 0: from -Z, where the player stands, a little right and above.
const Vec3 kViewDirection{0.55f, 0.38f, -1.0f};
const Color kGround{0.36f, 0.33f, 0.34f, 1.0f};  ///< Muted asphalt.
const Color kSlate{0.13f, 0.14f, 0.18f, 1.0f};   ///< Behind an interface.
/// Toward the low sun at yaw 0: behind the camera and to its left, so the side seen is lit and shadows fall aside.
const Vec3 kSunDirection{-0.45f, 0.42f, -0.79f};
constexpr float kCharacterYaw = 180.0f;  ///< Characters are made facing +Z: they are seen from there.

/// The resource path of a PATH argument: a resource path as it is, or a JSON file under the asset folder.
bool Resolve(const std::string& path, std::string& resource, std::string& file, std::string& error) {
  if (!path.ends_with(".json")) {
    resource = path;
    file = AssetFile(path, ".json");
    return true;
  }
  std::error_code ec;
  const fs::path relative = fs::relative(fs::weakly_canonical(path, ec), fs::weakly_canonical(AssetRoot(), ec), ec);
  if (ec || relative.empty() || *relative.begin() == "..") {
    error = path + ": not under the assets folder " + AssetRoot();
    return false;
  }
  file = path;
  resource = fs::path(relative).replace_extension().generic_string();
  return true;
}

/// Where a skinned mesh's vertices are now; the renderer's own bounds are loose enough for culling, too loose to
/// frame a picture with.
bool SkinnedBounds(const SkinnedMeshRenderer& r, Bounds& out) {
  const MeshData* mesh = r.GetMesh();
  const std::vector<Mat4>& palette = r.Palette();
  if (!mesh || mesh->vertices.empty() || palette.empty()) return false;
  for (size_t i = 0; i < mesh->vertices.size(); ++i) {
    const MeshVertex& v = mesh->vertices[i];
    Vec3 p{0.0f};
    for (int k = 0; k < 4; ++k)
      if (v.weights[k] > 0 && v.bones[k] < palette.size())
        p += Vec3(palette[v.bones[k]] * Vec4(v.position, 1.0f)) * v.weights[k];
    if (i == 0) {
      out = {p, Vec3(0.0f)};
    } else {
      out.Encapsulate(p);
    }
  }
  return true;
}

bool WorldBounds(Bounds& out) {
  bool any = false;
  for (const Renderer* r : RenderSystem::Get().Renderers()) {
    Bounds b;
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(r);
    if (skinned ? !SkinnedBounds(*skinned, b) : !r->WorldBounds(b)) continue;
    if (any) {
      out.Encapsulate(b);
    } else {
      out = b;
    }
    any = true;
  }
  return any;
}

void AddGround(const Bounds& bounds) {
  const Vec3 extent = bounds.Size();
  const float size = std::max({extent.x, extent.y, extent.z}) * 6.0f + 20.0f;
  SceneObject& ground = World::Get().Create("ViewGround");
  ground.GetTransform().SetPosition({bounds.center.x, bounds.Min().y, bounds.center.z});
  auto* r = ground.AddComponent<MeshRenderer>();
  r->SetMesh(std::make_shared<MeshData>(MakePlane(size, kGround)));
  r->SetSharedMaterials({std::make_shared<Material>(ShaderId::Lit)});
}

/// A camera that sees the whole of `bounds` in the picture, as close as the box's corners allow.
void AddCamera(const Bounds& bounds, IVec2 size, float yaw) {
  const Quat turn = Euler(0, yaw, 0);
  const Quat rotation = LookRotation(-Normalize(Rotate(turn, kViewDirection)));
  const Vec3 right = Rotate(rotation, kRight), up = Rotate(rotation, kUp), forward = Rotate(rotation, kForward);
  const float tanV = std::tan(kFieldOfView * kDegToRad * 0.5f);
  const float tanH = tanV * static_cast<float>(size.x) / static_cast<float>(size.y);
  float distance = 0.1f, reach = 0.0f;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
    const Vec3 c = bounds.extents * sign;
    const float depth = Dot(c, forward);
    distance = std::max({distance, std::abs(Dot(c, right)) / tanH - depth, std::abs(Dot(c, up)) / tanV - depth});
    reach = std::max(reach, Length(c));
  }
  distance *= kMargin;
  const Vec3 position = bounds.center - forward * distance;
  SceneObject& eye = World::Get().Create("ViewCamera");
  eye.SetTag("MainCamera");
  eye.GetTransform().SetPose(position, rotation);
  auto* camera = eye.AddComponent<Camera>();
  camera->FieldOfView = kFieldOfView;
  camera->NearClip = std::max(0.02f, (distance - reach) * 0.5f);
  camera->FarClip = std::max(distance + reach * 40.0f, 200.0f);
  camera->FitsShadows = true;
  // Large things keep the haze of distance without melting into it: the fog starts where they do.
  camera->Fog = reach > kFogFreeRadius;
  Environment& light = RenderSystem::Get().environment;
  light.fogStart = std::max(light.fogStart, distance - reach);
  light.fogEnd = std::max(light.fogEnd, distance + reach * 3.0f);
  light.sunDirection = Normalize(Rotate(turn, kSunDirection));
}

/// Whether some camera in the world clears the colour before it draws. A weapon camera only clears depth and draws
/// over what the cameras before it left; with none before it, every frame would keep the last one's pixels (a
/// muzzle flash would stay in every later frame of a strip).
bool AnyCameraClearsColour() {
  return std::any_of(RenderSystem::Get().Cameras().begin(), RenderSystem::Get().Cameras().end(), [](const Camera* c) {
    return c->IsActiveAndEnabled() && (c->Clear == ClearFlags::Sky || c->Clear == ClearFlags::Color);
  });
}

/// A camera that draws nothing but the sky, before every other.
void AddSkyBehind() {
  float first = 0.0f;
  for (const Camera* c : RenderSystem::Get().Cameras()) first = std::min(first, c->Depth);
  auto* sky = World::Get().Create("ViewSky").AddComponent<Camera>();
  sky->Clear = ClearFlags::Sky;
  sky->CullingMask = 0;
  sky->Depth = first - 1.0f;
}

/// First-person weapons as the game shows them at one star level, rather than every sight, silencer and magazine of
/// all levels at once.
void ShowStarLevel(SceneObject& root, int stars) {
  std::vector<duskline::FirstPersonView*> views;
  root.GetComponentsInChildren(views, true);
  for (duskline::FirstPersonView* view : views) view->ShowStars(stars);
}

bool AnySkinned() {
  for (const Renderer* r : RenderSystem::Get().Renderers())
    if (dynamic_cast<const SkinnedMeshRenderer*>(r)) return true;
  return false;
}

/// Seconds an effect runs: its longest cycle and the particles' lifetimes after it.
float EffectSpan(const std::vector<ParticleSystem*>& systems) {
  float span = 0;
  for (const ParticleSystem* p : systems) span = std::max(span, p->Settings.duration + p->Settings.lifetime.y);
  return span;
}

std::vector<ParticleSystem*> Effects() {
  std::vector<ParticleSystem*> systems;
  for (Renderer* r : RenderSystem::Get().Renderers())
    if (auto* p = dynamic_cast<ParticleSystem*>(r)) systems.push_back(p);
  return systems;
}

bool Draw(Engine& engine, float seconds, Picture& picture) {
  World::Get().SetDrawEnabled(true);
  engine.Step(seconds);
  World::Get().SetDrawEnabled(false);
  return WindowTarget::ReadPixels(engine.GetWindow(), picture.rgba, picture.size);
}

/// Frames side by side, at most four a row.
Picture Grid(const std::vector<Picture>& frames) {
  const int columns = std::min<int>(4, static_cast<int>(frames.size()));
  const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
  const IVec2 cell = frames.front().size;
  Picture grid;
  grid.size = {cell.x * columns, cell.y * rows};
  grid.rgba.assign(static_cast<size_t>(grid.size.x) * static_cast<size_t>(grid.size.y) * 4, 0);
  for (size_t i = 0; i < frames.size(); ++i) {
    const int x0 = static_cast<int>(i) % columns * cell.x, y0 = static_cast<int>(i) / columns * cell.y;
    for (int y = 0; y < cell.y; ++y) {
      const auto row = frames[i].rgba.begin() + static_cast<std::ptrdiff_t>(y) * cell.x * 4;
      std::copy(row, row + static_cast<std::ptrdiff_t>(cell.x) * 4,
                grid.rgba.begin() + (static_cast<std::ptrdiff_t>(y0 + y) * grid.size.x + x0) * 4);
    }
  }
  return grid;
}

/// The asset in the world, with what moves it from frame to frame.
struct Staged {
  const Viewer* viewer = nullptr;
  Asset<AnimationClip> clip;
  std::optional<ClipPoser> poser;
  float step = 0;  ///< Seconds from frame to frame of an effect.
  int frames = 1;

  /// Poses the clip for frame i and says how far an effect moves to it.
  float Frame(int i) const {
    if (poser) {
      const float denominator = clip->loop ? static_cast<float>(frames) : static_cast<float>(std::max(1, frames - 1));
      poser->Pose(clip->length * static_cast<float>(i) / denominator);
    }
    return step;
  }
};

bool Stage(Engine& engine, const ViewOptions& o, Staged& staged, std::string& error) {
  std::string resource, file;
  if (!Resolve(o.path, resource, file, error)) return false;
  if (!FileExists(file)) {
    error = file + ": no such file";
    return false;
  }
  AssetEntry entry = ReadAssetEntry(file, resource, error);
  if (!error.empty()) return false;
  staged.viewer = Viewers::Get().Find(entry);
  if (!staged.viewer) {
    error = resource + ": not something view draws (a template, a scene file, a model or a clip)";
    return false;
  }
  SceneObject* root = staged.viewer->place(entry, error);
  if (!root && !error.empty()) return false;
  if (root) ShowStarLevel(*root, o.star);
  const std::string clip = staged.viewer->plays ? resource : o.clip;
  if (!clip.empty()) {
    if (!(staged.clip = AnimationClip::Load(clip, &error))) return false;
    // The clip alone poses the figure: its own animators would write their states over it.
    std::vector<Animator*> animators;
    if (root) root->GetComponentsInChildren(animators, true);
    for (Animator* a : animators) a->SetEnabled(false);
    staged.poser.emplace(*staged.clip, root);
    if (staged.poser->Empty()) {
      error = clip + ": none of its bones is in " + resource;
      return false;
    }
  }
  engine.Step(kFrameSeconds);  // Starts what was placed.
  const float span = EffectSpan(Effects());
  staged.frames = staged.clip || (span > 0 && !staged.viewer->still) ? o.frames : 1;
  staged.step = span / static_cast<float>(staged.frames);
  return true;
}

/// Where everything goes over all the frames.
bool Measure(Engine& engine, const ViewOptions& o, Bounds& bounds, std::string& error) {
  Staged staged;
  if (!Stage(engine, o, staged, error)) return false;
  if (staged.viewer->screen) return true;
  bool any = false;
  for (int i = 0; i < staged.frames; ++i) {
    engine.Step(staged.Frame(i));
    Bounds b;
    if (!WorldBounds(b)) continue;
    if (any) {
      bounds.Encapsulate(b);
    } else {
      bounds = b;
    }
    any = true;
  }
  if (!any) error = o.path + ": draws nothing";
  return any;
}

bool Frames(Engine& engine, const ViewOptions& o, const Bounds& bounds, Picture& picture, std::string& error) {
  Staged staged;
  if (!Stage(engine, o, staged, error)) return false;
  // A scene or template with a camera of its own (a map's player view) is drawn through that camera; an interface
  // over a plain dusk slate.
  if (staged.viewer->screen && RenderSystem::Get().Cameras().empty()) {
    auto* slate = World::Get().Create("ViewSlate").AddComponent<Camera>();
    slate->Clear = ClearFlags::Color;
    slate->Background = kSlate;
    slate->CullingMask = 0;
  } else if (RenderSystem::Get().Cameras().empty()) {
    if (staged.viewer->ground) AddGround(bounds);
    AddCamera(bounds, engine.ScreenSize(), o.yaw ? *o.yaw : AnySkinned() ? kCharacterYaw : 0.0f);
  } else if (!AnyCameraClearsColour()) {
    AddSkyBehind();
  }
  std::vector<Picture> pictures(static_cast<size_t>(staged.frames));
  for (int i = 0; i < staged.frames; ++i) {
    if (!Draw(engine, staged.Frame(i), pictures[static_cast<size_t>(i)])) {
      error = o.path + ": the picture cannot be read back";
      return false;
    }
  }
  picture = staged.frames == 1 ? pictures.front() : Grid(pictures);
  // An interface that left the slate as it was drew nothing (a screen has no bounds to tell that before).
  const bool plain = std::all_of(picture.rgba.begin(), picture.rgba.end(),
                                 [&, i = size_t{0}](uint8_t c) mutable { return c == picture.rgba[i++ % 4]; });
  if (staged.viewer->screen && plain) {
    error = o.path + ": draws nothing over the screen";
    return false;
  }
  return true;
}

/// Runs `work` on a fresh engine; false with the reason, or when errors were logged on the way, which fails the view
/// even when a picture came out.
bool WithEngine(const ViewOptions& options, std::string& error, const std::function<bool(Engine&)>& work) {
  std::vector<std::string> logged;
  log::SetObserver([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error || level == LogLevel::Exception) logged.emplace_back(message);
  });
  TemporaryFolder data;
  EngineOptions eo;
  eo.dataFolder = data.Path();
  eo.offscreen = true;
  eo.virtualClock = true;
  eo.size = options.size;
  eo.assetRoot = options.assetsDir;
  bool ok = false;
  {
    Engine engine(eo);
    if (engine.Start(error)) {
      engine.SetScriptedInput(true);
      World::Get().SetDrawEnabled(false);
      // The game's components, which templates may name.
      StartGameParts(1);
      // And the tables those components look their rows up in (a grenade its weapon's), where the assets have them.
      const bool tables = FileExists(AssetFile("Datas/Weapons", ".json"));
      ok = (!tables || duskline::GameDataManager::LoadStaticDatas(error)) && work(engine);
      duskline::GameDataManager::Clear();
    }
  }
  log::SetObserver({});
  // The log has shown them already.
  if (ok && !logged.empty())
    error = options.path + ": " + std::to_string(logged.size()) + (logged.size() == 1 ? " error" : " errors") +
            " logged on the way";
  return ok && logged.empty();
}

}  // namespace

bool DrawView(const ViewOptions& options, Picture& picture, std::string& error) {
  // Two runs of the same frames, alike by the virtual clock and the seeds: the first finds where everything goes,
  // the second frames it and draws.
  Bounds bounds;
  return WithEngine(options, error, [&](Engine& e) { return Measure(e, options, bounds, error); }) &&
         WithEngine(options, error, [&](Engine& e) { return Frames(e, options, bounds, picture, error); });
}

int RunView(const ViewOptions& options) {
  if (!options.out.ends_with(".png")) {
    std::cerr << options.out << ": the picture's file name ends in .png\n";
    return 2;
  }
  Picture picture;
  std::string error;
  bool ok = DrawView(options, picture, error);
  const fs::path parent = fs::path(options.out).parent_path();
  if (ok && !parent.empty() && !MakeDirectories(parent.string())) {
    error = "cannot make the folder " + parent.string();
    ok = false;
  }
  ok = ok && platform::SavePng(options.out, picture.rgba, picture.size, &error);
  if (!ok) std::cerr << error << '\n';
  return ok ? 0 : 1;
}

}  // namespace dusk::dev
