#pragma once
// Records the advertisement hub passes to its subscribers.

#include <string>

namespace duskline {

/// An advertisement error. The hub carries no detail: code -1 and an empty description.
struct QuollixError {
  std::string description;
  int code = -1;

  int getErrorCode() const { return code; }
  int getCode() const { return code; }
  const std::string& getDescription() const { return description; }
  std::string ToString() const { return "code: " + std::to_string(code) + ", description: " + description; }
};

/// What a reward was for. The hub never builds one: every placement it passes is absent.
struct QuollixPlacement {
  std::string rewardName;
  int rewardAmount = 0;
  std::string placementName;
};

}  // namespace duskline
