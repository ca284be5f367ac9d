#include "engine/platform/Language.h"

#include <cctype>
#include <string>

namespace dusk {

Language LanguageOfLocale(std::string_view locale) {
  std::string name;
  for (char c : locale) {
    if (c == '.' || c == '@') break;  // the encoding and modifier say nothing of the language
    name += c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (name != "zh" && name.rfind("zh_", 0) != 0) return Language::English;
  // After the language come a script, a region or both ("_hant", "_tw", "_hant_tw"); each is matched whole.
  std::string parts = name.substr(2) + "_";
  for (const char* part : {"_hant_", "_tw_", "_hk_", "_mo_"})
    if (parts.find(part) != std::string::npos) return Language::ChineseTraditional;
  return Language::ChineseSimplified;
}

}  // namespace dusk
