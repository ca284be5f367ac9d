/*
 * Turns touch drags into aim angles and supplies the tuning values for it. A raw drag passes
 * through GetDragDelta, which drops the minor axis, and DoDelta2Angle scales pixels to degrees
 * with rates that can come from GetPrefsValue. The default rates depend on the screen width from
 * ScreenPixels.
 */
#include "game/hud/SettingUtils.h"

#include <cmath>
#include <string>

#include "engine/runtime/Engine.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"

namespace duskline::SettingUtils {

dusk::IVec2 ScreenPixels() {
  dusk::Engine* engine = dusk::Engine::Current();
  const dusk::IVec2 screen = engine ? engine->ScreenSize() : dusk::IVec2(1080, 1920);
  return screen.x > 0 && screen.y > 0 ? screen : dusk::IVec2(1080, 1920);
}

const dusk::OrderedMap<std::string, float>& DefaultPrefsValueDic() {
  // Built once, so a later change of screen size leaves the rates as they are. At 1080 pixels wide
  // the yaw rate is 75 / 1080, about 0.069, and half that when scoping.
  static const dusk::OrderedMap<std::string, float> values = [] {
    const float width = static_cast<float>(ScreenPixels().x);
    dusk::OrderedMap<std::string, float> map;
    map["YawAngleRate"] = defaultFov / width;
    map["PitchAngleRate"] = defaultFov / width;
    map["YawAngleRateScoping"] = defaultFov / width * 0.5f;
    map["PitchAngleRateScoping"] = defaultFov / width * 0.5f;
    map["PitchAngleLimit"] = 90;
    map["IgnoreDeltaXOnDrag"] = 0.1f;
    map["IgnoreDeltaYOnDrag"] = 0.1f;
    map["FreePerspectiveX"] = 50;
    map["FreePerspectiveY"] = 50;
    return map;
  }();
  return values;
}

float GetDefaultPrefsValue(std::string_view key) {
  const float* value = DefaultPrefsValueDic().Find(std::string(key));
  return value ? *value : 1.0f;
}

float GetPrefsValue(std::string_view key) {
  if (const dusk::PreferenceStore* store = UserData::Store(); store && store->HasKey(key))
    return store->GetFloat(key, GetDefaultPrefsValue(key));
  return GetDefaultPrefsValue(key);
}

dusk::Vec2 GetDragDelta(float x, float y) {
  return DoGetDragDelta(x, y, GetPrefsValue("IgnoreDeltaXOnDrag"), GetPrefsValue("IgnoreDeltaYOnDrag"));
}

dusk::Vec2 DoGetDragDelta(float x, float y, float limitX, float limitY) {
  // Both axes must be non-zero, as each is used as a divisor. With limits of 0.1, (5, 100) becomes
  // (0, 100) and (100, 5) becomes (100, 0), while (30, 40) passes unchanged.
  if (x * x + y * y > 0 && !dusk::Approximately(x, 0) && !dusk::Approximately(y, 0)) {
    if (std::abs(x) / std::abs(y) <= limitX) x = 0;
    if (std::abs(x) > 0 && std::abs(y) / std::abs(x) <= limitY) y = 0;
  }
  return {x, y};
}

dusk::Vec2 DoDelta2Angle(float dx, float dy, float yawAngleRate, float pitchAngleRate) {
  const float t =
      static_cast<float>(StaticDatas::TouchMoveFactor(UserData::ChangedTouchFactor, UserData::TouchMoveFactor));
  // The axes cross over: vertical drag gives pitch, the first component, and horizontal drag gives
  // yaw. The 0.01 makes a touch factor of 100 neutral.
  return {dy * t * 0.01f * pitchAngleRate, dx * t * 0.01f * yawAngleRate};
}

float VerticalFactor(int width, int height) {
  // A width of zero or less also returns here, before the division. Otherwise 1080 by 1920 gives 1
  // and 1080 by 2400 gives 2.
  if (!StaticDatas::IsFastVerticalAim || width <= 0) return 1;
  // The whole-number quotient alone would be 0 in a window wider than tall, and vertical aim would stop.
  return static_cast<float>(std::max(1, height / width));
}

}  // namespace duskline::SettingUtils
