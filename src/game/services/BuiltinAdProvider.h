#pragma once
// The advertisement service of this build: a full-screen card with a game tip and a countdown, in real time, so it
// runs while the game is paused. A rewarded video reports its reward and then its close when the countdown ends;
// closed early, it reports only the close. It needs no network. It can be told to have no video, to fail to show,
// or to be offline.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/AdProvider.h"

namespace dusk {
class World;
}

namespace duskline {

enum class BuiltinAdMode { Ok, NoVideo, Fail, Offline };

/// The card that stands for a playing advertisement. Its close button calls BuiltinAdProvider::CloseEarly.
class AdCard {
 public:
  virtual ~AdCard() = default;
  virtual void Show(std::string_view tip, bool rewarded) = 0;
  /// Whole seconds left, rounded up; 0 once the advertisement may be closed.
  virtual void SetSecondsLeft(int seconds) = 0;
  virtual void Hide() = 0;
};

class BuiltinAdProvider final : public AdProvider {
 public:
  static constexpr float kLoadSeconds = 0.3f;  ///< Real seconds a load takes.
  static constexpr float kShowSeconds = 3;     ///< Real seconds of the countdown.

  explicit BuiltinAdProvider(std::vector<std::string> tips = {});
  ~BuiltinAdProvider() override;

  void SetMode(BuiltinAdMode mode) { mode_ = mode; }
  BuiltinAdMode Mode() const { return mode_; }
  /// The card to show; without one the countdown runs unseen.
  void SetCard(AdCard* card) { card_ = card; }

  void Initialize(std::function<void(std::vector<AdapterStatus>)> done) override;
  std::unique_ptr<AdObject> Create(AdKind kind, const std::string& unitId, AdCallbacks callbacks) override;
  bool Reachable() const override { return mode_ != BuiltinAdMode::Offline; }

  /// Lets real time pass: loads finish and the countdown runs.
  void Advance(float realSeconds);
  /// From then on advances by the real frame time of every frame, paused or not.
  void Attach(dusk::World& world);
  void Detach();
  /// The player closes the card: the advertisement ends with no reward when its countdown has not run out.
  void CloseEarly();
  bool Showing() const { return showing_ != nullptr; }
  /// Rewarded videos watched to the end since the provider was made.
  int RewardsEarned() const { return rewardsEarned_; }

 private:
  class Ad;
  friend class Ad;
  void Finish(Ad& ad, bool watched);

  std::vector<std::string> tips_;
  size_t nextTip_ = 0;
  BuiltinAdMode mode_ = BuiltinAdMode::Ok;
  AdCard* card_ = nullptr;
  std::vector<Ad*> ads_;  ///< Live objects; each removes itself when destroyed.
  Ad* showing_ = nullptr;
  dusk::World* world_ = nullptr;
  int stage_ = -1;
  int rewardsEarned_ = 0;
};

}  // namespace duskline
