/*
 * Tabs are gathered from the children at each use, so no list is kept. Select stores the index and
 * updates pages and colours before running OnSelect, so listeners meet the new state. Creation
 * wires the clicks and shows the initial tab without an event.
 */
#include "engine/ui/widgets/TabGroup.h"

#include "engine/ui/Graphic.h"

namespace dusk {

std::vector<Button*> TabGroup::Tabs() const {
  std::vector<Button*> tabs;
  // Children without a Button are skipped and take no index, whereas each child of Pages counts.
  for (Transform* child : GetTransform().Children())
    if (auto* button = child->Owner().GetComponent<Button>()) tabs.push_back(button);
  return tabs;
}

void TabGroup::Select(int index) {
  if (index < 0 || index >= static_cast<int>(Tabs().size())) return;
  selected_ = index;
  Show();
  OnSelect.Invoke(static_cast<float>(index), index);
}

void TabGroup::Show() {
  if (SceneObject* pages = Pages.Get()) {
    const std::vector<Transform*> children = pages->GetTransform().Children();
    for (size_t i = 0; i < children.size(); ++i) children[i]->Owner().SetActive(static_cast<int>(i) == selected_);
  }
  const std::vector<Button*> tabs = Tabs();
  for (size_t i = 0; i < tabs.size(); ++i)
    if (auto* graphic = tabs[i]->GetComponent<Graphic>())
      graphic->SetColor(static_cast<int>(i) == selected_ ? SelectedColor : NormalColor);
}

void TabGroup::OnCreated() {
  const std::vector<Button*> tabs = Tabs();
  // Each listener keeps the index its button had at creation.
  for (size_t i = 0; i < tabs.size(); ++i)
    tabs[i]->OnClick.AddListener(*this, [this, i] { Select(static_cast<int>(i)); });
  Show();
}

}  // namespace dusk
