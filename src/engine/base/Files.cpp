/*
 * Reads, writes and lists files, and maps resource paths to files under one process-wide asset
 * root. Asset reads go from AssetFile through ReadFile to Json::Parse, and a failure at either
 * step is reported with the file path in front. The file system queries use error codes, so a
 * missing path ends in false or an empty list rather than an exception.
 */
#include "engine/base/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Json.h"

namespace dusk {
namespace {
// A function-local static is built on first use, so the root is ready even for code that runs
// during static initialisation.
std::string& Root() {
  static std::string root = "assets";
  return root;
}
}  // namespace

void SetAssetRoot(std::string folder) { Root() = std::move(folder); }
const std::string& AssetRoot() { return Root(); }

std::string AssetFile(std::string_view resourcePath, std::string_view extension) {
  std::string path = Root();
  path += '/';
  path += resourcePath;
  path += extension;
  return path;
}

bool ReadJsonAsset(std::string_view resourcePath, Json& out, std::string& error) {
  std::string file = AssetFile(resourcePath, ".json");
  auto text = ReadFile(file);
  if (!text) {
    error = file + ": missing";
    return false;
  }
  std::string reason;
  if (!Json::Parse(*text, out, &reason)) {
    error = file + ": " + reason;
    return false;
  }
  return true;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file yields an empty string, not nullopt: inserting nothing sets the fail bit on
  // `ss`, while the check below looks at `in`.
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* error) {
  // The temporary file sits beside the target, which keeps the rename within one folder.
  std::string temp = path + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
  // `ok` comes last in these two lines so that the flush and the close run even after a failed
  // write; buffered data may fail to reach the disk only here.
  ok = std::fflush(f) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    // The reason is taken before std::remove, which may overwrite errno.
    if (error) *error = std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool MakeDirectories(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // Judged by the final state, because create_directories also returns false for a folder that
  // already exists. A regular file at `path` gives false.
  return std::filesystem::is_directory(path, ec);
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string name = it->path().filename().string();
    // `<=` also drops a file named just ".svg", whose name would become empty.
    if (name.size() <= extension.size() || !name.ends_with(extension)) continue;
    name.resize(name.size() - extension.size());
    names.push_back(std::move(name));
  }
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace dusk
