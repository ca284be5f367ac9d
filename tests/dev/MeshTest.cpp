#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TempAssets.h"
#include "dev/Tool.h"
#include "engine/base/Json.h"

using namespace dusk;

TEST(MeshTest, AModelsTrianglesComeOutWithTheirColoursSlotsAndFacing) {
  test::TempAssets assets, out;
  // A grey box, and a glowing one on top in the second material slot, 12 triangles each.
  assets.Write("Models/Lamp.json", R"({"parts": [
    {"shape": "box", "size": 1, "color": "#808080", "shade": false},
    {"shape": "box", "size": 0.5, "position": [0, 1, 0], "color": "#ffff00", "material": "Glow", "shade": false,
     "unlit": true}]})");
  const std::string file = out.path() + "/lamp.json";
  ASSERT_EQ(dev::RunMesh("Models/Lamp", file, assets.path()), 0);
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  Json mesh;
  std::string error;
  ASSERT_TRUE(Json::Parse(text, mesh, &error)) << error;
  ASSERT_EQ(mesh["materials"].Size(), 2u);
  EXPECT_EQ(mesh["materials"][1].AsString(), "Glow");
  Json& piece = mesh["pieces"][""];
  ASSERT_EQ(piece["triangles"].Size(), 24u);
  int glowing = 0;
  for (const Json& t : piece["triangles"].Items()) {
    const Json& a = piece["vertices"][static_cast<size_t>(t[0].AsInt())];
    const bool top = t[3].AsInt() == 1;
    glowing += top;
    // The glowing box alone is yellow and unlit, above the grey one.
    EXPECT_EQ(a[8].AsFloat() < 0.01f, top);
    EXPECT_EQ(a[9].AsFloat(), top ? 1.0f : 0.0f);
    EXPECT_EQ(a[1].AsFloat() > 0.6f, top);
    // Each corner's normal is a unit vector.
    const Vec3 n(a[3].AsFloat(), a[4].AsFloat(), a[5].AsFloat());
    EXPECT_NEAR(Length(n), 1.0f, 1e-3f);
  }
  EXPECT_EQ(glowing, 12);
}

TEST(MeshTest, AMissingModelFailsAndWritesNothing) {
  test::TempAssets assets, out;
  const std::string file = out.path() + "/none.json";
  EXPECT_EQ(dev::RunMesh("Models/None", file, assets.path()), 1);
  EXPECT_FALSE(std::ifstream(file).good());
}
