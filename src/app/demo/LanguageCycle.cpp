// Stands in for the battle until the game's own code arrives.
#include "app/demo/LanguageCycle.h"

namespace dusk {

void LanguageCycle::Next() {
  if (!Titles.empty()) index_ = (index_ + 1) % Titles.size();
  Show();
}

void LanguageCycle::Show() {
  if (Title && index_ < Titles.size()) Title->SetText(Titles[index_]);
  if (Caption && index_ < Captions.size()) Caption->SetText(Captions[index_]);
}

}  // namespace dusk
