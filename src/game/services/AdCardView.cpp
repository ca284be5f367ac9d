#include "game/services/AdCardView.h"

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/data/GameDataManager.h"

namespace duskline {
namespace {

/// A rectangle under `parent` between two anchors (fractions of the parent), offset by `size` at its centre.
dusk::RectTransform& Node(const char* name, dusk::SceneObject& parent, dusk::Vec2 anchorMin, dusk::Vec2 anchorMax,
                          dusk::Vec2 size = {0, 0}) {
  dusk::SceneObject& o = dusk::World::Get().Create(name, &parent.GetTransform());
  auto* rect = o.AddComponent<dusk::RectTransform>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({0, 0});
  return *rect;
}

dusk::Text& Label(dusk::SceneObject& parent, const char* name, dusk::Vec2 anchorMin, dusk::Vec2 anchorMax,
                  float fontSize) {
  auto* text = Node(name, parent, anchorMin, anchorMax).Owner().AddComponent<dusk::Text>();
  text->FontSize = fontSize;
  text->SetColor({1, 1, 1, 1});
  text->SetRaycastTarget(false);
  return *text;
}

}  // namespace

void AdCardView::Build(BuiltinAdProvider& provider) {
  provider_ = &provider;
  dusk::World& world = dusk::World::Get();
  dusk::SceneObject& panel = world.Create("AdCard", &GetTransform());
  auto* canvas = panel.AddComponent<dusk::Canvas>();
  canvas->SortingOrder = kSortingOrder;
  // The backdrop covers the screen and is a raycast target: no touch reaches the game below while the card shows.
  auto* backdrop = Node("Backdrop", panel, {0, 0}, {1, 1}).Owner().AddComponent<dusk::Image>();
  backdrop->SetColor({0.05f, 0.06f, 0.08f, 1});
  // The stand-in video plays the game's own title card.
  dusk::Text& title = Label(panel, "Title", {0.05f, 0.55f}, {0.95f, 0.68f}, 136);
  title.SetText("DUSKLINE");
  title.SetColor({1.0f, 0.824f, 0.369f, 1});
  title.OutlineWidth = 11;
  title.OutlineColor = {0.169f, 0.071f, 0, 1};
  tip_ = &Label(panel, "Tip", {0.1f, 0.4f}, {0.9f, 0.52f}, 56);
  countdown_ = &Label(panel, "Countdown", {0.1f, 0.25f}, {0.9f, 0.32f}, 72);
  dusk::RectTransform& closeRect = Node("Close", panel, {0.9f, 0.95f}, {0.9f, 0.95f}, {140, 140});
  // The game's own round close button, so the card's way out reads like every panel's.
  auto* closeImage = closeRect.Owner().AddComponent<dusk::Image>();
  closeImage->SetSprite("Sprites/UI/ButtonRound");
  close_ = closeRect.Owner().AddComponent<dusk::Button>();
  close_->OnClick.AddListener(*this, [this] {
    if (provider_) provider_->CloseEarly();
  });
  auto* cross =
      Node("Icon", closeRect.Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {76, 76}).Owner().AddComponent<dusk::Image>();
  cross->SetSprite("Sprites/UI/Close");
  cross->PreserveAspect = true;
  cross->SetRaycastTarget(false);
  panel_ = &panel;
  panel.SetActive(false);
  provider.SetCard(this);
}

void AdCardView::Show(std::string_view tip, bool) {
  // A tip is a text key: it shows in the language of the moment.
  if (tip_) tip_->SetText(GameDataManager::GetText(std::string(tip)));
  if (panel_) panel_->SetActive(true);
}

void AdCardView::SetSecondsLeft(int seconds) {
  if (!countdown_) return;
  countdown_->SetText(seconds > 0 ? std::to_string(seconds) : "");
}

void AdCardView::Hide() {
  if (panel_) panel_->SetActive(false);
}

dusk::SceneObject* AdCardView::Panel() const { return panel_.Get(); }
dusk::Text* AdCardView::TipText() const { return tip_.Get(); }
dusk::Text* AdCardView::CountdownText() const { return countdown_.Get(); }
dusk::Button* AdCardView::CloseButton() const { return close_.Get(); }

void AdCardView::OnDestroyed() {
  if (provider_) provider_->SetCard(nullptr);
}

}  // namespace duskline
