#pragma once
// Tabs over pages. The tabs are the buttons among this object's children, in order; the pages are the children of
// the Pages object, by the same index. Selecting a tab shows its page alone and colours the tabs' own graphics as
// selected or not. Clicking a tab selects it; code and data select by index.

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiAction.h"
#include "engine/ui/widgets/Button.h"

namespace dusk {

class TabGroup final : public Component {
 public:
  Ref<SceneObject> Pages;  ///< None: the tabs switch no pages.
  Color SelectedColor{1, 1, 1, 1};
  Color NormalColor{0.5f, 0.55f, 0.64f, 1};
  /// Actions get the index.
  UiEvent<int> OnSelect;

  static void Describe(Schema<TabGroup>& schema) {
    schema.Field("Pages", &TabGroup::Pages)
        .Field("SelectedColor", &TabGroup::SelectedColor)
        .Field("NormalColor", &TabGroup::NormalColor)
        .Field("Selected", &TabGroup::selected_)
        .Field("OnSelect", &TabGroup::OnSelect)
        .Message("Select", &TabGroup::Select);
  }

  /// The tab buttons, in order.
  std::vector<Button*> Tabs() const;
  int Selected() const { return selected_; }
  /// Shows page `index` and runs OnSelect; an index outside the tabs is ignored.
  void Select(int index);

 protected:
  void OnCreated() override;

 private:
  void Show();
  int selected_ = 0;
};

}  // namespace dusk
