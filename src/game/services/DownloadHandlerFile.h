#pragma once
// Receives a download straight into a local file, block by block, with its progress. The file is started afresh
// (a longer earlier file leaves no tail behind); an unfinished download can remove its file when it is dropped.

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace duskline {

class DownloadHandlerFile {
 public:
  /// Creates the file's folder when missing and opens the file; `bufferSize` bytes are buffered between writes.
  DownloadHandlerFile(std::string path, size_t bufferSize);
  ~DownloadHandlerFile();
  DownloadHandlerFile(const DownloadHandlerFile&) = delete;
  DownloadHandlerFile& operator=(const DownloadHandlerFile&) = delete;

  /// Drop the file of a download that did not complete.
  bool removeFileOnAbort = false;

  /// The length announced by the server; −1 until then.
  void ReceiveContentLength(int64_t length) { expected_ = length; }
  /// Appends a block; false for an empty one or when the file cannot be written.
  bool ReceiveData(std::span<const uint8_t> data);
  /// The download is whole: the file is closed.
  void CompleteContent();

  /// received ÷ max(expected, received), clamped to 0..1; 0 before anything arrived.
  float GetProgress() const;
  int64_t Received() const { return received_; }
  bool IsOpen() const { return file_.is_open(); }
  bool Done() const { return done_; }

 private:
  std::string path_;
  std::vector<char> buffer_;
  std::ofstream file_;
  int64_t expected_ = -1;
  int64_t received_ = 0;
  bool done_ = false;
};

}  // namespace duskline
