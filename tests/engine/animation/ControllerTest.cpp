/*
 * Checks how animator controllers are built from JSON and how their parts are found by name.
 * Broken graphs must give no controller and an error that says what is wrong, while sound ones are
 * searched for layers, states and parameters. Groups can nest, but a layer numbers its states in
 * one flat list, and a state answers to its short name as well as to its path. Lookups give -1
 * when nothing matches.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"

using namespace dusk;
using namespace dusk::test;

TEST(Controller, ParseErrorsNameThePlace) {
  // "Idle" is the only clip the graphs can use, so "Missing" fails by its absence here.
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips{{"Idle", MakeClip("Idle", R"({"length": 1})")}};
  struct Case {
    const char* layer;  // One layer's states and extras, inside {"name": "Base", ...}.
    const char* says;
  };
  // Conditions depend on the parameter types declared in the loop below: a bool stands alone, a
  // float needs a comparison, and a trigger cannot be negated. In the row with three states named
  // "A", the one inside group "G" is allowed because its path differs; the second one at the top
  // level is the repeat.
  const Case cases[] = {
      {R"("states": [{"name": "A", "transitions": [{"to": "B", "when": ["On"]}]}])",
       "layers[0].states[0].transitions[0]: unknown state \"B\""},
      {R"("states": [{"name": "A", "transitions": [{"to": "A", "when": ["Off"]}]}])", "unknown parameter \"Off\""},
      {R"("states": [{"name": "A", "transitions": [{"to": "A", "when": ["Speed"]}]}])", "\"Speed\" needs a comparison"},
      {R"("states": [{"name": "A", "transitions": [{"to": "A", "when": ["!Go"]}]}])", "a trigger cannot be negated"},
      {R"("states": [{"name": "A", "transitions": [{"to": "A", "when": ["Speed >= 1"]}]}])", "unknown comparison"},
      {R"("states": [{"name": "A", "transitions": [{"to": "A"}]}])", "needs conditions or an exit time"},
      {R"("states": [{"name": "A", "clip": "Missing"}])", "layers[0].states[0]: no clip Missing"},
      {R"("states": [{"name": "A", "blend": {"type": "1d", "children": [{"clip": "Idle", "at": 0}]}}])", "needs \"x\""},
      {R"("states": [{"name": "A", "blend": {"type": "2d", "x": "Speed", "y": "Speed", "children": [{"clip": "Idle", "at": 0}]}}])",
       "\"at\" has the wrong size"},
      {R"("states": [{"name": "A"}, {"group": "G", "states": [{"name": "A"}]}, {"name": "A"}])",
       "repeats the state \"A\""},
      {R"("states": [{"name": "A", "speed": 1, "loop": true}])", "unknown member \"loop\""},
      {R"("states": [{"name": "A"}], "default": "B")", "unknown default state \"B\""},
      {R"("states": [{"name": "A"}], "any": [{"to": "A", "when": ["On"], "interrupt": "always"}])",
       "unknown interruption"},
      {R"("states": [{"name": "A", "transitions": [{"to": "A", "when": ["On"], "toSelf": true}]}])",
       "belongs to any-state"},
      {R"("states": [{"name": "A"}], "mask": "Spine")", "\"mask\" must be a list"},
  };
  for (const Case& c : cases) {
    // Each row is a bare list of members, so it is set inside one layer here, and the closing
    // "}]}" ends the layer, the list of layers and the document.
    std::string text = std::string(R"({"parameters": {"On": "bool", "Go": "trigger", "Speed": "float"},
        "layers": [{"name": "Base", )") +
                       c.layer + "}]}";
    std::string error;
    EXPECT_FALSE(MakeController(text, clips, &error)) << c.layer;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(Controller, StatesAnswerToNamesAndPaths) {
  std::string error;
  auto controller = MakeController(R"({"layers": [{"name": "Gun", "states": [{"name": "Idle"},
      {"group": "Reload", "states": [{"name": "Start"}, {"group": "Pump", "states": [{"name": "Start"}]}]}]}]})",
                                   {}, &error);
  ASSERT_TRUE(controller) << error;
  const LayerDef& layer = controller->layers[0];
  // States are numbered in reading order and groups take no number: "Idle" is 0, "Reload.Start" is
  // 1 and "Reload.Pump.Start" is 2.
  EXPECT_EQ(layer.FindState("Start"), 1) << "a short name finds the first";
  EXPECT_EQ(layer.FindState("Reload.Pump.Start"), 2);
  // The tail of a path is enough, provided it begins at a dot or at the start.
  EXPECT_EQ(layer.FindState("Pump.Start"), 2);
  EXPECT_EQ(layer.FindState("ump.Start"), -1) << "only whole path parts";
  EXPECT_EQ(controller->FindLayer("Gun"), 0);
  EXPECT_EQ(controller->FindLayer("Base"), -1);
}

// Parameters are found by name through the index the parse fills; one put on the list by hand is still found.
TEST(Controller, ParametersAreFoundByNameHoweverTheListWasFilled) {
  auto parsed = MakeController(
      R"({"parameters": {"Speed": "float", "IsDead": "bool", "Go": "trigger", "Weapon": "int"},
          "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})",
      {});
  ASSERT_TRUE(parsed);
  AnimatorController controller = *parsed;  // A copy keeps its own index.
  for (const char* name : {"Speed", "IsDead", "Go", "Weapon"}) {
    const int i = controller.FindParameter(name);
    // Stops the test on a miss, since -1 cast to size_t would index far outside the list.
    ASSERT_GE(i, 0) << name;
    EXPECT_EQ(controller.parameters[static_cast<size_t>(i)].name, name);
  }
  EXPECT_EQ(controller.FindParameter("Spee"), -1);
  EXPECT_EQ(controller.FindParameter(""), -1);
  // The second "Speed" takes position 4 but must not replace the first in lookups, so the type
  // found is still Float and not Int.
  controller.AddParameter({"Speed", ParameterType::Int, 3});
  EXPECT_EQ(controller.parameters[static_cast<size_t>(controller.FindParameter("Speed"))].type, ParameterType::Float)
      << "the first of a name";
  // Goes straight onto the list, past AddParameter. Positions 0 to 3 were parsed and 4 is the
  // second "Speed", so this one is 5.
  controller.parameters.push_back({"Aim", ParameterType::Float, 0});
  EXPECT_EQ(controller.FindParameter("Aim"), 5);
  // Follows the parameter placed by hand, so its number has to come from the length of the list;
  // counting only the calls to AddParameter would fall short of 6.
  controller.AddParameter({"Crouch", ParameterType::Float, 0});
  EXPECT_EQ(controller.FindParameter("Crouch"), 6);
}
