// The motor as the character templates configure it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/base/Json.h"
#include "game/characters/MotorFixture.h"

namespace duskline::test {
namespace {

class MotorTemplateTest : public MotorFixture {};

// One value is set in each record, and CoverSettings also carries a nested Update object, so the
// parse has to descend two levels to reach IdleCover. The values are read back from an
// instantiated body rather than from the template, so they have to survive both the parse and the
// copy.
TEST_F(MotorTemplateTest, TheTemplateTunesEverySettingsRecordOfTheMotor) {
  const char* text = R"({"name": "Tuned", "components": [{"type": "CharacterMotor",
      "SecondaryWeapon": {"RightItem": "Launcher"},
      "CoverSettings": {"EnterDistance": 0.4, "Update": {"IdleCover": 1}}, "ClimbSettings": {"Push": 0.7},
      "VaultSettings": {"HorizontalScale": 1.6}, "JumpSettings": {"Strength": 8}, "RollSettings": {"RotationSpeed": 12},
      "TurnSettings": {"GrenadeRotationSpeed": 25}, "AimSettings": {"MaxAimAngle": 45}}],
    "children": [{"name": "Launcher"}]})";
  dusk::Json json;
  ASSERT_TRUE(dusk::Json::Parse(text, json));
  std::vector<std::string> errors;
  std::shared_ptr<dusk::Template> prefab = dusk::Template::FromJson("Test/Tuned", json, errors);
  ASSERT_TRUE(prefab);
  // The streamed part runs only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  dusk::SceneObject& o = prefab->Instantiate();
  const CharacterMotor& m = *o.GetComponent<CharacterMotor>();
  // The template names the item by a string. In the new body that name must have become a
  // reference to this body's own child.
  EXPECT_EQ(m.SecondaryWeapon.RightItem.Get(), o.FindChild("Launcher"));
  EXPECT_FLOAT_EQ(m.CoverSettings.EnterDistance, 0.4f);
  EXPECT_FLOAT_EQ(m.CoverSettings.Update.IdleCover, 1);
  EXPECT_FLOAT_EQ(m.CoverSettings.LeaveDistance, 0.25f) << "what the template leaves out keeps its default";
  EXPECT_FLOAT_EQ(m.ClimbSettings.Push, 0.7f);
  EXPECT_FLOAT_EQ(m.VaultSettings.HorizontalScale, 1.6f);
  EXPECT_FLOAT_EQ(m.JumpSettings.Strength, 8);
  EXPECT_FLOAT_EQ(m.RollSettings.RotationSpeed, 12);
  EXPECT_FLOAT_EQ(m.TurnSettings.GrenadeRotationSpeed, 25);
  EXPECT_FLOAT_EQ(m.AimSettings.MaxAimAngle, 45);
}

}  // namespace
}  // namespace duskline::test
