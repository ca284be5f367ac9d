#pragma once
// The built-in provider's card: a full-screen panel above every other canvas that swallows touches, with a game tip,
// the seconds left and a close button. Closing before the countdown has run out forfeits the reward.

#include <string_view>

#include "engine/scene/Component.h"
#include "game/services/BuiltinAdProvider.h"

namespace dusk {
class Button;
class Text;
}  // namespace dusk

namespace duskline {

class AdCardView final : public dusk::Component, public AdCard {
 public:
  static constexpr int kSortingOrder = 30000;  ///< Above every screen of the game.

  static void Describe(dusk::Schema<AdCardView>&) {}

  /// Builds the card under this object, hidden, and makes it the provider's card.
  void Build(BuiltinAdProvider& provider);

  void Show(std::string_view tip, bool rewarded) override;
  void SetSecondsLeft(int seconds) override;
  void Hide() override;

  dusk::Text* TipText() const;
  dusk::Text* CountdownText() const;
  dusk::Button* CloseButton() const;
  dusk::SceneObject* Panel() const;

 protected:
  void OnDestroyed() override;

 private:
  BuiltinAdProvider* provider_ = nullptr;
  dusk::Ref<dusk::SceneObject> panel_;
  dusk::Ref<dusk::Text> tip_;
  dusk::Ref<dusk::Text> countdown_;
  dusk::Ref<dusk::Button> close_;
};

}  // namespace duskline
