/*
 * Brings up the services around the world, opens the first scene and takes the services down
 * again. Install has to succeed before Open, which loads the scene and then reads the launcher's
 * StartError to learn whether the set-up inside it worked. Close is reached from a component when
 * the application quits and from the destructor, and a flag lets only the first effective call
 * act. The file-level pointer to the current host is what connects that component, owned by the
 * world, to the host.
 */
#include "game/core/GameLauncherHost.h"

#include <string>
#include <vector>

#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/GameLauncher.h"
#include "game/data/GameConfigUpdate.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/data/UserDataLinks.h"
#include "game/services/AdCardView.h"
#include "game/services/AdsGameHost.h"
#include "game/services/PlatformServices.h"

namespace duskline {
namespace {

GameLauncherHost* current = nullptr;

/// Closes the host when the application quits, while the world still stands.
class HostCloser final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<HostCloser>&) {}

 protected:
  void OnApplicationQuit() override {
    if (current) current->Close();
  }
};

}  // namespace

GameLauncherHost::GameLauncherHost() : game_(std::make_unique<AdsGameHost>()) { current = this; }

// Close covers a run that ended without a quit event. The platform services go before game_,
// because they were built with a reference to it, and `current` is cleared only if no newer host
// has replaced it.
GameLauncherHost::~GameLauncherHost() {
  Close();
  platform_.reset();
  if (current == this) current = nullptr;
}

void GameLauncherHost::Close() {
  // Without platform services there is nothing to close, and closed_ stays false, so a host whose
  // Install failed can still install and close later.
  if (closed_ || !platform_) return;
  closed_ = true;
  // The provider stops stepping with the world; it stays until the world's objects that hold its videos are gone.
  platform_->Ads().Detach();
  // The schedule belongs to platform_, so the launcher has to let go of it before the destructor
  // frees it.
  GameLauncher::Instance().UseNotificationCenter(nullptr);
  // Owed rewards are paid while the store is still open; after CloseStore they would come too late
  // for it. The link is optional, hence the test.
  if (UserData::links.PayOwedRewards) UserData::links.PayOwedRewards();
  UserData::CloseStore();
}

GameLauncherHost* GameLauncherHost::Current() { return current; }

namespace {

/// What the stand-in video's card tells the player while it counts down, in turn: keys of the text table.
std::vector<std::string> AdTips() {
  return {"瞄准头部：爆头伤害更高，金币更多。", "躲在掩体后换弹，僵尸就打不到你。",
          "射击油桶，把附近的僵尸一起炸飞。",   "营救幸存者，他们会和你并肩作战。",
          "升级武器，满星会解锁新的配件。",     "首领举手蓄力时，趁机猛攻它的头部。"};
}

}  // namespace

BuiltinAdProvider* GameLauncherHost::Ads() { return platform_ ? &platform_->Ads() : nullptr; }

bool GameLauncherHost::Install(const std::string& dataFolder, const std::string& settingsFile, std::string& error) {
  // Read before anything is built: on failure platform_ stays empty, so Open refuses and Close
  // does nothing.
  if (!dusk::LoadSettings(settingsFile, dataFolder + "/" + dusk::Settings::kFileName, settings_, &error)) return false;
  ConfigServices().server = settings_.configServer;
  ConfigServices().onUpdateConfig = [] { GameLauncher::Instance().OnUpdateConfig(); };
  platform_ = std::make_unique<PlatformServices>(dataFolder, settings_, *game_, dusk::World::Get(), AdTips());
  GameLauncher::Instance().UseNotificationCenter(&platform_->Notifications());
  dusk::World& world = dusk::World::Get();
  dusk::SceneObject& closer = world.Create("GameLauncherHost");
  // The first scene is loaded after this, and later loads follow; without the mark the closer
  // would go with the scene it was made in and miss the quit event.
  world.KeepAcrossLoads(closer);
  closer.AddComponent<HostCloser>();
  return true;
}

bool GameLauncherHost::Open(std::string& error) {
  if (!platform_) {
    error = "the platform services are not installed";
    return false;
  }
  if (!dusk::SceneLoader::LoadNow(FirstScene, true)) {
    error = std::string("the first scene ") + FirstScene + " did not open";
    return false;
  }
  // A failed set-up does not stop the scene from opening, so a successful load alone does not
  // prove that the game started.
  if (!GameLauncher::StartError.empty()) {
    error = GameLauncher::StartError;
    return false;
  }
  dusk::SceneObject* card = dusk::World::Get().Find(kAdCard);
  // The card is optional: without the object, or without its view, the scene still counts as
  // opened.
  if (AdCardView* view = card ? card->GetComponent<AdCardView>() : nullptr) view->Build(platform_->Ads());
  return true;
}

}  // namespace duskline
