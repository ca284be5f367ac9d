// A map's own sky and fog: laid over the scene's light while the map stands, and the light before it back when the
// map goes, however often it is shown and hidden on the way.

#include "../core/CoreFixture.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/MapAtmosphere.h"

namespace duskline::test {
namespace {

class MapAtmosphereTest : public CoreFixture {};

TEST_F(MapAtmosphereTest, OverridesTheFogAndSkyWhileItStandsAndGivesThemBack) {
  dusk::Environment& environment = dusk::RenderSystem::Get().environment;
  const dusk::Environment before = environment;
  dusk::SceneObject& map = w.Create("Atmosphere");
  MapAtmosphere* atmosphere = map.AddComponent<MapAtmosphere>();
  atmosphere->FogStart = 38;
  atmosphere->FogEnd = 125;
  atmosphere->SkyHorizon = {1, 0.6f, 0.4f, 1};
  map.SetActive(false);
  map.SetActive(true);
  EXPECT_FLOAT_EQ(environment.fogStart, 38);
  EXPECT_FLOAT_EQ(environment.fogEnd, 125);
  EXPECT_FLOAT_EQ(environment.skyHorizon.g, 0.6f);

  // Hidden twice in a row, it still gives back the light from before it, not its own.
  map.SetActive(false);
  map.SetActive(true);
  dusk::Destroy(map);
  Frames(1);
  EXPECT_FLOAT_EQ(environment.fogStart, before.fogStart);
  EXPECT_FLOAT_EQ(environment.fogEnd, before.fogEnd);
  EXPECT_FLOAT_EQ(environment.skyHorizon.g, before.skyHorizon.g);
}

}  // namespace
}  // namespace duskline::test
