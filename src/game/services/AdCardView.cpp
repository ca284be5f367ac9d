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
  // The outline and drop shadow of the game's own labels.
  text->OutlineWidth = 3.8f;
  text->OutlineColor = {0.078f, 0.102f, 0.133f, 1};
  text->ShadowOffset = {0, 3.4f};
  text->ShadowColor = {0, 0, 0, 0.44f};
  text->SetRaycastTarget(false);
  return *text;
}

/// A picture that only shows: touches pass through it to the backdrop.
dusk::Image& Picture(dusk::RectTransform& rect, const char* sprite, dusk::ImageType type = dusk::ImageType::Simple) {
  auto* image = rect.Owner().AddComponent<dusk::Image>();
  image->SetSprite(sprite);
  image->Type = type;
  image->PreserveAspect = type == dusk::ImageType::Simple;
  image->SetRaycastTarget(false);
  return *image;
}

}  // namespace

void AdCardView::Build(BuiltinAdProvider& provider) {
  provider_ = &provider;
  dusk::World& world = dusk::World::Get();
  dusk::SceneObject& panel = world.Create("AdCard", &GetTransform());
  auto* canvas = panel.AddComponent<dusk::Canvas>();
  canvas->SortingOrder = kSortingOrder;
  // The backdrop covers the screen and is a raycast target: no touch reaches the game below while the card shows.
  // The stand-in video plays the game's own title card over the dusk skyline of the menu's art.
  auto* backdrop = Node("Backdrop", panel, {0, 0}, {1, 1}).Owner().AddComponent<dusk::Image>();
  backdrop->SetSprite("Sprites/UI/Backdrop");
  Picture(Node("Shade", panel, {0, 0}, {1, 1}), "Sprites/UI/MenuShade").PreserveAspect = false;
  Picture(Node("Rays", panel, {0.5f, 0.66f}, {0.5f, 0.66f}, {980, 980}), "Sprites/UI/Rays")
      .SetColor({1, 0.85f, 0.55f, 0.55f});
  dusk::Text& title = Label(panel, "Title", {0.05f, 0.6f}, {0.95f, 0.72f}, 136);
  title.SetText("DUSKLINE");
  title.SetColor({1.0f, 0.824f, 0.369f, 1});
  title.OutlineWidth = 11;
  title.OutlineColor = {0.169f, 0.071f, 0, 1};
  // The tip on the game's slate panel, under a zombie's head.
  dusk::RectTransform& card = Node("Card", panel, {0.07f, 0.38f}, {0.93f, 0.55f});
  Picture(card, "Sprites/UI/Panel", dusk::ImageType::Sliced);
  Picture(Node("Badge", card.Owner(), {0.5f, 1}, {0.5f, 1}, {132, 132}), "Sprites/UI/Skull");
  tip_ = &Label(card.Owner(), "Tip", {0.06f, 0.12f}, {0.94f, 0.78f}, 56);
  tip_->Balance = true;  // a tip of two lines is two even lines, never a few characters alone under a full one
  // The seconds left on a green pill, the colour of every video reward, behind the camera icon.
  dusk::RectTransform& pill = Node("Timer", panel, {0.5f, 0.26f}, {0.5f, 0.26f}, {300, 140});
  Picture(pill, "Sprites/UI/ButtonGreen", dusk::ImageType::Sliced);
  Picture(Node("Icon", pill.Owner(), {0.3f, 0.54f}, {0.3f, 0.54f}, {88, 88}), "Sprites/UI/Video");
  countdown_ = &Label(pill.Owner(), "Countdown", {0.52f, 0.1f}, {0.92f, 0.96f}, 76);
  countdown_->OutlineColor = {0.051f, 0.2f, 0.071f, 1};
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
