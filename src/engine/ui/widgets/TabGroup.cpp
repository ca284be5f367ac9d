#include "engine/ui/widgets/TabGroup.h"

#include "engine/ui/Graphic.h"

namespace dusk {

void TabGroup::Select(int index) {
  if (index < 0 || index >= static_cast<int>(Tabs.size())) return;
  selected_ = index;
  Show();
  OnSelect.Invoke(static_cast<float>(index), index);
}

void TabGroup::Show() {
  for (size_t i = 0; i < Pages.size(); ++i)
    if (SceneObject* page = Pages[i].Get()) page->SetActive(static_cast<int>(i) == selected_);
  for (size_t i = 0; i < Tabs.size(); ++i)
    if (Button* tab = Tabs[i].Get())
      if (auto* graphic = tab->GetComponent<Graphic>())
        graphic->SetColor(static_cast<int>(i) == selected_ ? SelectedColor : NormalColor);
}

void TabGroup::OnCreated() {
  for (size_t i = 0; i < Tabs.size(); ++i)
    if (Button* tab = Tabs[i].Get()) tab->OnClick.AddListener(*this, [this, i] { Select(static_cast<int>(i)); });
  Show();
}

}  // namespace dusk
