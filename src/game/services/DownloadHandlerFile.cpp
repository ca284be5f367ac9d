/*
 * Streams a download's blocks through a fixed buffer to disk and decides at destruction whether
 * the result stays.
 */
#include "game/services/DownloadHandlerFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace duskline {

DownloadHandlerFile::DownloadHandlerFile(std::string path, size_t bufferSize)
    : path_(std::move(path)), buffer_(std::max<size_t>(bufferSize, 1)) {
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  // The buffer has to be set before the open, since a file stream may ignore one given later; a
  // size of 0 was raised to one byte.
  file_.rdbuf()->pubsetbuf(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  file_.open(path_, std::ios::binary | std::ios::trunc);
  if (!file_.is_open()) dusk::log::Warning("The download file {} cannot be opened", path_);
}

DownloadHandlerFile::~DownloadHandlerFile() {
  if (removeFileOnAbort && !done_) {
    // Closed first, because some platforms refuse to remove an open file.
    file_.close();
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  file_.close();
}

bool DownloadHandlerFile::ReceiveData(std::span<const uint8_t> data) {
  if (data.empty() || !file_.is_open()) return false;
  file_.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  if (!file_) return false;
  received_ += static_cast<int64_t>(data.size());
  return true;
}

void DownloadHandlerFile::CompleteContent() {
  done_ = true;
  file_.close();
}

float DownloadHandlerFile::GetProgress() const {
  // With 250 of 1000 bytes this gives 0.25; while the length is still −1, any received bytes give
  // 1.
  const int64_t whole = std::max(expected_, received_);
  if (whole <= 0) return 0;
  return std::clamp(static_cast<float>(received_) / static_cast<float>(whole), 0.0f, 1.0f);
}

}  // namespace duskline
