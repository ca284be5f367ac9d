/*
 * Plays the part of an advertisement service with timers alone. Each Ad enters itself in the
 * provider's list, and Advance takes it from Loading to Loaded or Failed and, once shown, through
 * the countdown to Finish. At most one ad shows at a time, tracked by showing_. Ads hold a
 * reference to the provider, so it must outlive them, and callbacks run directly inside the call
 * that causes them.
 */
#include "game/services/BuiltinAdProvider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace duskline {

class BuiltinAdProvider::Ad final : public AdObject {
 public:
  enum class State { Idle, Loading, Loaded, Failed, Showing, Done };

  Ad(BuiltinAdProvider& provider, AdKind kind, AdCallbacks callbacks)
      : provider_(provider), kind_(kind), callbacks_(std::move(callbacks)) {
    provider_.ads_.push_back(this);
  }
  ~Ad() override {
    // Destroying the ad on screen takes the card down without a report. If showing_ kept the old
    // pointer, it would dangle and block every later Show.
    if (provider_.showing_ == this) {
      provider_.showing_ = nullptr;
      if (provider_.card_) provider_.card_->Hide();
    }
    std::erase(provider_.ads_, this);
  }

  void Load() override {
    state_ = State::Loading;
    timer_ = kLoadSeconds;
  }
  bool IsLoaded() const override { return state_ == State::Loaded; }
  void Show() override {
    // A refusal leaves the state alone, so an ad turned away because another is showing stays
    // Loaded.
    if (state_ != State::Loaded || provider_.showing_) {
      Report(callbacks_.failedToShow, std::string("not ready to show"));
      return;
    }
    if (kind_ == AdKind::Banner) return;
    if (provider_.mode_ == BuiltinAdMode::Fail) {
      state_ = State::Done;
      Report(callbacks_.failedToShow, std::string("playback failed"));
      return;
    }
    state_ = State::Showing;
    timer_ = kShowSeconds;
    provider_.showing_ = this;
    if (AdCard* card = provider_.card_) {
      std::string_view tip;
      // The counter wraps around the list: three tips come up as 0, 1, 2, 0.
      if (!provider_.tips_.empty()) tip = provider_.tips_[provider_.nextTip_++ % provider_.tips_.size()];
      card->Show(tip, kind_ == AdKind::Rewarded);
      card->SetSecondsLeft(static_cast<int>(std::ceil(timer_)));
    }
    Report(callbacks_.opening);
  }

  void Advance(float seconds) {
    if (state_ != State::Loading && state_ != State::Showing) return;
    // The clamp makes the end exactly 0, which the equality tests here and in CloseEarly need.
    // With 0.4 seconds left, a 0.5 second step gives 0, not -0.1.
    timer_ = std::max(0.0f, timer_ - seconds);
    if (state_ == State::Showing) {
      if (provider_.card_) provider_.card_->SetSecondsLeft(static_cast<int>(std::ceil(timer_)));
      // The callbacks run by Finish may destroy this ad, so no member may be touched after this
      // call.
      if (timer_ == 0) provider_.Finish(*this, true);
      return;
    }
    if (timer_ > 0) return;
    // The mode is read when the load ends, so a change during the load still counts. Fail loads
    // normally and fails only in Show.
    BuiltinAdMode mode = provider_.mode_;
    if (mode == BuiltinAdMode::NoVideo || mode == BuiltinAdMode::Offline) {
      state_ = State::Failed;
      Report(callbacks_.failedToLoad, std::string(mode == BuiltinAdMode::Offline ? "offline" : "no fill"));
    } else {
      state_ = State::Loaded;
      Report(callbacks_.loaded);
    }
  }

  template <typename F, typename... A>
  static void Report(const F& callback, A... args) {
    if (callback) callback(args...);
  }

  BuiltinAdProvider& provider_;
  AdKind kind_;
  AdCallbacks callbacks_;
  State state_ = State::Idle;
  float timer_ = 0;  ///< Real seconds left of the load or the countdown.
};

BuiltinAdProvider::BuiltinAdProvider(std::vector<std::string> tips) : tips_(std::move(tips)) {}

BuiltinAdProvider::~BuiltinAdProvider() { Detach(); }

void BuiltinAdProvider::Initialize(std::function<void(std::vector<AdapterStatus>)> done) {
  if (done) done({{"builtin", true}});
}

std::unique_ptr<AdObject> BuiltinAdProvider::Create(AdKind kind, const std::string&, AdCallbacks callbacks) {
  return std::make_unique<Ad>(*this, kind, std::move(callbacks));
}

void BuiltinAdProvider::Advance(float realSeconds) {
  // A callback may destroy any object, so each is looked up again before it is stepped.
  std::vector<Ad*> ads = ads_;
  for (Ad* ad : ads)
    if (std::find(ads_.begin(), ads_.end(), ad) != ads_.end()) ad->Advance(realSeconds);
}

void BuiltinAdProvider::Attach(dusk::World& world) {
  world_ = &world;
  // The stage captures a bare pointer to the provider, which is why the destructor detaches.
  stage_ = world.AddStage(dusk::Stage::Frame, [this] { Advance(dusk::GameTime().unscaledDeltaTime); });
}

void BuiltinAdProvider::Detach() {
  if (world_) world_->RemoveStage(stage_);
  world_ = nullptr;
}

void BuiltinAdProvider::CloseEarly() {
  if (showing_) Finish(*showing_, showing_->timer_ == 0);
}

void BuiltinAdProvider::Finish(Ad& ad, bool watched) {
  // State, showing_ and card are settled before any callback runs, so a callback can show another
  // loaded ad at once.
  ad.state_ = Ad::State::Done;
  showing_ = nullptr;
  if (card_) card_->Hide();
  AdCallbacks callbacks = ad.callbacks_;  // the object may be destroyed by its own callbacks
  // The reward is reported before the close: a reward after the close would find the request already finished.
  if (watched && ad.kind_ == AdKind::Rewarded) {
    ++rewardsEarned_;
    Ad::Report(callbacks.earned, std::string("reward"), 1);
  }
  Ad::Report(callbacks.closed);
}

}  // namespace duskline
