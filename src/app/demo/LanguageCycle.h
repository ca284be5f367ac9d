#pragma once
// Stands in for the battle until the game's own code arrives.
// Turns a screen's texts through the game's three languages, English, simplified and traditional Chinese, one step
// at each Next.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace dusk {

class LanguageCycle final : public Component {
 public:
  Ref<Text> Title;
  Ref<Text> Caption;                  ///< Names the language shown.
  std::vector<std::string> Titles;    ///< By language, in turn.
  std::vector<std::string> Captions;  ///< By language, in turn.

  static void Describe(Schema<LanguageCycle>& s) {
    s.Field("Title", &LanguageCycle::Title).Field("Caption", &LanguageCycle::Caption);
    s.Field("Titles", &LanguageCycle::Titles).Field("Captions", &LanguageCycle::Captions);
    s.Message("Next", &LanguageCycle::Next);
  }

  void Next();
  size_t Index() const { return index_; }

 private:
  void OnStart() override { Show(); }
  void Show();
  size_t index_ = 0;
};

}  // namespace dusk
