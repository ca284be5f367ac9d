// The translation tables and the language columns of the records.

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "game/data/GameDataManager.h"

namespace duskline {

namespace {

using Translations = dusk::OrderedMap<std::string, std::vector<std::string>>;

// A filled table is not read again, so repeated calls cost nothing. After a failure the table is
// left empty, keys are shown untranslated and the next call tries again.
void LoadTranslations(const char* path, Translations& out) {
  if (!out.empty()) return;
  dusk::Json json;
  std::string error;
  dusk::ReadContext ctx;
  ctx.file = path;
  ctx.strict = false;
  if (!dusk::ReadJsonAsset(path, json, error) || !dusk::ReadRecord(json, out, ctx)) {
    dusk::log::Warning("Translations: {}", error.empty() ? ctx.errors.front() : error);
    out.clear();
  }
}

// Falls back to the key when it is empty, unknown or has no column for the language. The result
// may refer to the key argument itself, so the key must outlive it.
const std::string& Translate(const Translations& table, const std::string& key, GameLanguage language) {
  const std::vector<std::string>* row = key.empty() ? nullptr : table.Find(key);
  auto column = static_cast<size_t>(language);
  return row && column < row->size() ? (*row)[column] : key;
}

}  // namespace

void GameDataManager::InitLanguages() {
  LoadTranslations("Datas/texts", texts);
  LoadTranslations("Datas/images", images);
}

const std::string& GameDataManager::GetText(const std::string& key) { return Translate(texts, key, GameLanguage); }

const std::string& GameDataManager::GetImage(const std::string& key) { return Translate(images, key, GameLanguage); }

// Any language other than CT and CN gets the English text. The result refers to one of the
// arguments, which must outlive it.
const std::string& GameDataManager::InLanguage(const std::string& en, const std::string& cn, const std::string& ct) {
  switch (GameLanguage) {
    case GameLanguage::CT: return ct;
    case GameLanguage::CN: return cn;
    default: return en;
  }
}

}  // namespace duskline
