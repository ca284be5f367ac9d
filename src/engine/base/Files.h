#pragma once
// Whole-file reads and writes, and where the assets live. Resource paths are folder-style and case-exact:
// "Datas/Weapons" with the extension ".json" is the file assets/Datas/Weapons.json.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// The folder that holds the assets; set once at start (the tests and tools point it at the source tree).
void SetAssetRoot(std::string folder);
const std::string& AssetRoot();
/// Full file path of a resource path with its extension (".json", ".svg").
std::string AssetFile(std::string_view resourcePath, std::string_view extension);

class Json;
/// Reads and parses a JSON asset: false with "FILE: missing" or "FILE: line L, column C: ..." in `error`.
bool ReadJsonAsset(std::string_view resourcePath, Json& out, std::string& error);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// Writes through a temporary file and a rename, so a reader never sees half a file. False and a reason on failure.
bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* error = nullptr);
bool FileExists(const std::string& path);
/// Creates a folder and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);
/// The names, without the extension, of the files directly in a folder that end with `extension` (".svg"), sorted
/// by name in byte order ("Digit10" before "Digit2"); empty when the folder is missing. Sub-folders are left out.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

}  // namespace dusk
