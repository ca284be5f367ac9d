#include "game/core/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace duskline {

void FPSDisplay::Describe(dusk::Schema<FPSDisplay>& schema) { schema.Field("TextFPS", &FPSDisplay::TextFPS); }

void FPSDisplay::OnFrame() {
  const dusk::Time& time = dusk::GameTime();
  deltaTime += (time.unscaledDeltaTime - deltaTime) * 0.1f;
  if (time.unscaledTime - lastShowTime <= 0.5f) return;
  lastShowTime = time.unscaledTime;
  // Before any frame time was measured there is no rate to show.
  if (!(deltaTime > 0)) return;
  if (dusk::Text* text = TextFPS.Get())
    text->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime));
}

}  // namespace duskline
