#pragma once
// The touch settings: the drag filter and the drag-to-angle conversion of the aim, and the stored tuning values
// (the preference store's float when the key exists, else the default).

#include <string_view>

#include "engine/base/OrderedMap.h"
#include "engine/math/Math.h"

namespace duskline::SettingUtils {

inline constexpr float defaultFov = 75;  ///< Degrees.

/// The defaults by key, built on first use from the screen width of that moment.
const dusk::OrderedMap<std::string, float>& DefaultPrefsValueDic();
/// The default of a key; 1 for a key without one.
float GetDefaultPrefsValue(std::string_view key);
/// The stored float of a key, else its default.
float GetPrefsValue(std::string_view key);

/// The drag filter with the stored dead-zone values.
dusk::Vec2 GetDragDelta(float x, float y);
/// A drag nearly along one axis loses the other: x when |x| / |y| <= limitX, then y when |y| / |x| <= limitY.
dusk::Vec2 DoGetDragDelta(float x, float y, float limitX, float limitY);
/// (pitch change, yaw change) in degrees for a drag of (dx, dy) pixels at the touch sensitivity.
dusk::Vec2 DoDelta2Angle(float dx, float dy, float yawAngleRate, float pitchAngleRate);
/// The vertical aim factor for a screen: the whole-number height / width, at least 1; 1 with fast vertical aim off.
float VerticalFactor(int width, int height);
/// The screen in pixels: the engine's, else the 1080 × 1920 reference.
dusk::IVec2 ScreenPixels();

}  // namespace duskline::SettingUtils
