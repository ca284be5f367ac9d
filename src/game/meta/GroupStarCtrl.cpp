#include "game/meta/GroupStarCtrl.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace duskline {

void GroupStarCtrl::Describe(dusk::Schema<GroupStarCtrl>& schema) {
  schema.Field("ImgStar", &GroupStarCtrl::ImgStar).Field("StarParent", &GroupStarCtrl::StarParent);
}

void GroupStarCtrl::ClearStars() {
  dusk::Transform* parent = StarParent.Get();
  size_t n = parent ? std::min(parent->ChildCount(), ImgStar.size()) : ImgStar.size();
  for (size_t i = 0; i < n; ++i)
    if (dusk::SceneObject* star = ImgStar[i].Get()) star->SetActive(false);
}

void GroupStarCtrl::InitStar(int count) {
  ClearStars();
  // A remote star table may count more stars than the row has: only the ones that exist light up.
  int shown = std::clamp(count, 0, static_cast<int>(ImgStar.size()));
  for (int i = 0; i < shown; ++i)
    if (dusk::SceneObject* star = ImgStar[i].Get()) star->SetActive(true);
}

int GroupStarCtrl::LitCount() const {
  int lit = 0;
  for (const auto& star : ImgStar)
    if (const dusk::SceneObject* s = star.Get()) lit += s->ActiveSelf();
  return lit;
}

}  // namespace duskline
