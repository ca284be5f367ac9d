#pragma once
// The languages the game is written in, by the codes its tables use.

#include <string_view>

namespace dusk {

enum class Language : int {
  English = 10,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
};

/// The language of a locale name ("zh_CN.UTF-8", "zh-Hant-TW", "en_GB"): Chinese of mainland China and Singapore,
/// or with no region, is simplified; of Taiwan, Hong Kong and Macau, or marked Hant, traditional; all else English.
Language LanguageOfLocale(std::string_view locale);

}  // namespace dusk
