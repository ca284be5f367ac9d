#pragma once
// The game's tuning constants with their compiled-in defaults; the remote configuration overwrites some at start.

#include <vector>

namespace duskline::StaticDatas {

/// Frames a second the application aims at; also the base of GameHelper::deltaTime's bounds.
inline int targetFrameRate = 60;
/// Player levels at which the rating prompt module opens.
inline std::vector<int> OpenCommentGuidePassedLevel = {5, 9};

}  // namespace duskline::StaticDatas
