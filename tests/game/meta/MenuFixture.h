#pragma once
// A profile with five maps (the last one endless), weapons of every unlock kind and a main menu in a world, with the
// analytics events recorded with their values.

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/SourceTree.h"
#include "engine/render/Register.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Register.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Register.h"
#include "game/data/ProfileFixture.h"
#include "game/data/Register.h"
#include "game/data/Texts.h"
#include "game/meta/GameMenu.h"
#include "game/meta/MessageBoxModel.h"
#include "game/meta/Register.h"
#include "game/services/ServiceSink.h"

namespace duskline::test {

class RecordedEvents final : public ServiceSink {
 public:
  void Send(std::string_view service, std::string_view event, const dusk::Json& values) override {
    if (service == kAnalytics) sent.emplace_back(std::string(event), values);
  }
  std::string Call(std::string_view service, std::string_view method, const dusk::Json& args) override {
    if (service == kActivity) called.emplace_back(std::string(method), args);
    return "";
  }
  /// The values of the last event of that name; null when none was sent.
  dusk::Json Last(std::string_view name) const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (it->first == name) return it->second;
    return dusk::Json();
  }
  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& [event, values] : sent) n += event == name;
    return n;
  }
  std::vector<std::pair<std::string, dusk::Json>> sent;
  /// The activity's method calls with their arguments.
  std::vector<std::pair<std::string, dusk::Json>> called;
};

class MenuFixture : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    tables["BigMapData"] = R"([
      {"Id": 1, "WaveCount": 5, "UnlockLevel": 0, "SceneName": "Nowhere"},
      {"Id": 2, "WaveCount": 8, "UnlockLevel": 5},
      {"Id": 3, "WaveCount": 4, "UnlockLevel": 13},
      {"Id": 4, "WaveCount": 8, "UnlockLevel": 17},
      {"Id": 5, "WaveCount": 8, "UnlockLevel": 25, "Infinity": true}])";
    GameDataManager::Clear();
    ASSERT_TRUE(Load()) << error;
    UserData::LoadUserData();
    Services().sink = &recorded;
  }
  void TearDown() override {
    // Cached templates hold prototypes of this world.
    dusk::AssetCache::Clear();
    dusk::World::Reset();
    ProfileFixture::TearDown();
  }
  /// Templates load from the shipped assets from now on, with every component the menu's screens are made of; the
  /// tables stay those already loaded.
  static void UseShippedTemplates() {
    dusk::SetAssetRoot(dusk::source_tree::AssetsDir());
    dusk::Template::RegisterLoader();
    dusk::RegisterUi();
    dusk::RegisterRender();
    RegisterCore();
    RegisterData();
    RegisterMeta();
  }
  /// The component T of a new instance of the template at `path`.
  template <typename T>
  T& Instantiate(const char* path) {
    dusk::Asset<dusk::Template> prefab = dusk::Template::Load(path);
    EXPECT_TRUE(prefab) << path;
    T* component = prefab->Instantiate(dusk::Vec3(0), dusk::Quat(1, 0, 0, 0)).GetComponent<T>();
    EXPECT_NE(component, nullptr) << path;
    return *component;
  }
  /// A menu without scene references, created and started.
  GameMenu& MakeMenu() {
    dusk::SceneObject& root = w.Create("Menu");
    menu = root.AddComponent<GameMenu>();
    return *menu;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(1.0f / 60.0f);
  }
  /// The message boxes asked for while `action` runs; the last one is kept in `lastBox`.
  template <typename F>
  int CountMessageBoxes(F action) {
    boxes = 0;
    EventListener keep(+[](bool, const MessageBoxModel& m) {
      ++boxes;
      lastBox = m;
    });
    EventDispatcher::AddEventListener(Texts::EventShowMessageBox, keep);
    action();
    EventDispatcher::RemoveEventListener(Texts::EventShowMessageBox, keep);
    return boxes;
  }
  static inline int boxes = 0;
  static inline MessageBoxModel lastBox;

  dusk::World& w = dusk::World::Get();
  GameMenu* menu = nullptr;
  RecordedEvents recorded;
};

}  // namespace duskline::test
