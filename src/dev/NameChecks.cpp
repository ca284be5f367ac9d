// Every asset that content or code names exists: each resource path held by a JSON file (a template's model,
// material, clip, sound or child template, a map's templates, a table's icons and effects) and each one written in
// the game's sources. The names the game builds from table rows are checked with the tables, in CheckTableNames.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "dev/AssetNames.h"
#include "engine/base/SourceTree.h"

namespace dusk::dev {
namespace fs = std::filesystem;

AssetIndex::AssetIndex(const std::vector<AssetEntry>& all) {
  for (const AssetEntry& e : all) {
    files_.insert(e.resource);
    const size_t first = e.resource.find('/');
    if (first != std::string::npos) roots_.insert(e.resource.substr(0, first));
    for (size_t slash = first; slash != std::string::npos; slash = e.resource.find('/', slash + 1))
      folders_.insert(e.resource.substr(0, slash));
  }
  std::error_code ec;
  for (const fs::directory_entry& d : fs::directory_iterator(source_tree::AssetsDir(), ec))
    if (d.is_directory()) roots_.insert(d.path().filename().string());
}

bool AssetIndex::IsName(std::string_view text) const {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos || slash + 1 >= text.size() || text.back() == '/') return false;
  if (!roots_.contains(text.substr(0, slash))) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == '/' || c == '#' || c == '+';
  });
}

bool AssetIndex::HasFile(std::string_view name) const {
  name = name.substr(0, name.find('#'));
  if (name.ends_with(".wav")) name.remove_suffix(4);
  return files_.contains(name);
}

bool AssetIndex::HasFolder(std::string_view name) const { return folders_.contains(name); }

namespace {

/// The names held by the strings of a JSON value, with the place of each ("components[2].Model").
void NamesIn(const Json& value, const std::string& place, const AssetIndex& index, const AssetEntry& file,
             std::vector<std::string>& errors) {
  if (value.IsString()) {
    const std::string& text = value.AsString();
    if (index.IsName(text) && !index.HasFile(text)) {
      // A piece of a file ("Models/Zombies/Walker#+Head") is missing with its file: the file is named.
      const std::string resource = text.substr(0, text.find('#'));
      errors.push_back(file.file + ": " + (place.empty() ? "the file" : place) + " names \"" + resource + "\"" +
                       (resource.size() < text.size() ? " (in \"" + text + "\")" : std::string()) +
                       ", which is missing");
    }
  } else if (value.IsArray()) {
    for (size_t i = 0; i < value.Size(); ++i)
      NamesIn(value[i], place + "[" + std::to_string(i) + "]", index, file, errors);
  } else if (value.IsObject()) {
    for (const auto& [key, member] : value.Members())
      NamesIn(member, place.empty() ? key : place + "." + key, index, file, errors);
  }
}

/// The string literals of one line of C++, outside comments; `inComment` carries a block comment across lines.
std::vector<std::string> Literals(const std::string& line, bool& inComment) {
  std::vector<std::string> found;
  for (size_t i = 0; i < line.size(); ++i) {
    if (inComment) {
      if (line.compare(i, 2, "*/") == 0) inComment = false, ++i;
      continue;
    }
    if (line.compare(i, 2, "//") == 0) break;
    if (line.compare(i, 2, "/*") == 0) {
      inComment = true, ++i;
      continue;
    }
    if (line[i] == '\'') {  // A character literal, which may be a quote.
      i = line.find('\'', i + (line.compare(i, 2, "'\\") == 0 ? 3 : 2));
      if (i == std::string::npos) break;
      continue;
    }
    if (line[i] != '"') continue;
    std::string text;
    for (++i; i < line.size() && line[i] != '"'; ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) ++i;
      text += line[i];
    }
    found.push_back(std::move(text));
  }
  return found;
}

/// Names written in the game's sources. A literal ending in "/" or "_" is the start of a name that the code
/// completes from a table row; those are checked with the tables. A folder may be named, for code that loads every
/// file in it.
void CheckCodeNames(const AssetIndex& index, std::vector<std::string>& errors) {
  const fs::path root(source_tree::SourceDir());
  for (const char* area : {"game", "app"}) {
    std::error_code ec;
    if (!fs::is_directory(root / area, ec)) {
      errors.push_back((root / area).string() + ": the game's sources are not there to read the names in code from");
      continue;
    }
    std::vector<fs::path> sources;
    for (auto it = fs::recursive_directory_iterator(root / area, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_regular_file() && (it->path().extension() == ".cpp" || it->path().extension() == ".h"))
        sources.push_back(it->path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& source : sources) {
      std::ifstream in(source);
      std::string line;
      bool inComment = false;
      for (int number = 1; std::getline(in, line); ++number)
        for (const std::string& text : Literals(line, inComment))
          if (index.IsName(text) && !text.ends_with('_') && !index.HasFile(text) && !index.HasFolder(text))
            errors.push_back(fs::relative(source, root.parent_path()).generic_string() + ":" + std::to_string(number) +
                             " names \"" + text + "\", which is missing");
    }
  }
}

const bool kRegistered = [] {
  Checks& c = Checks::Get();
  c.AddRule({"content names", [](const std::vector<AssetEntry>& all, std::vector<std::string>& errors) {
               const AssetIndex index(all);
               for (const AssetEntry& e : all)
                 if (e.parsed) NamesIn(e.json, "", index, e, errors);
             }});
  // The code's names are those of the game's own content, a folder that holds its tables.
  c.AddRule(
      {"code names", [](const std::vector<AssetEntry>& all, std::vector<std::string>& errors) {
         if (std::any_of(all.begin(), all.end(), [](const AssetEntry& e) { return e.resource.starts_with("Datas/"); }))
           CheckCodeNames(AssetIndex(all), errors);
       }});
  return true;
}();

}  // namespace
}  // namespace dusk::dev
