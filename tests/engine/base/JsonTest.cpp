// Parsing text that comes from outside: every malformed text is a failure with a reason, never an exception.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/base/Json.h"

using namespace dusk;

TEST(JsonParse, MalformedTextFailsWithAReason) {
  struct Case {
    const char* what;
    std::string text;
    const char* reason;  ///< A part of the message.
  };
  const Case cases[] = {
      {"a syntax error", "{\"a\": 1,\n \"b\" 2}", "line 2, column"},
      {"a number beyond a double", "[666666666E666666666  \n]", "number overflow"},
      {"a negative one", "{\"coins\": -1e400}", "number overflow"},
      {"nesting too deep", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 512"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json out;
    std::string error;
    EXPECT_FALSE(Json::Parse(c.text, out, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_FALSE(Json::Parse(c.text, out)) << "no reason asked for";
  }
}

TEST(JsonParse, NestingUpToTheLimitReads) {
  Json out;
  std::string error;
  ASSERT_TRUE(Json::Parse(std::string(512, '[') + std::string(512, ']'), out, &error)) << error;
  EXPECT_TRUE(out.IsArray());
  EXPECT_TRUE(Json::Parse("{\"big\": 1e308, \"small\": -1e-320}", out, &error)) << error;
}

TEST(JsonParse, ValuesKeepTheirKindAndOrder) {
  Json out;
  std::string error;
  ASSERT_TRUE(
      Json::Parse(R"({"b": 1, "a": [true, null, "x", 2.5, -3], "b": {"c": 18446744073709551615}})", out, &error))
      << error;
  ASSERT_EQ(out.Size(), 2u);
  // A repeated member keeps its first place and takes the last value.
  EXPECT_EQ(out.Members()[0].first, "b");
  EXPECT_EQ(out.Members()[1].first, "a");
  const Json* c = out["b"].Find("c");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->type(), Json::Type::Float) << "beyond a 64-bit integer";
  const Json& a = out["a"];
  ASSERT_EQ(a.Size(), 5u);
  EXPECT_EQ(a[0], Json(true));
  EXPECT_TRUE(a[1].IsNull());
  EXPECT_EQ(a[2].AsString(), "x");
  EXPECT_EQ(a[3].type(), Json::Type::Float);
  EXPECT_EQ(a[4].type(), Json::Type::Int);
  EXPECT_EQ(a[4].AsInt(), -3);
  ASSERT_TRUE(Json::Parse("7", out, &error)) << error;
  EXPECT_EQ(out.AsInt(), 7);
}

TEST(JsonParse, ALongArrayOfObjectsTakesTimeInProportion) {
  // A map's culling tree is tens of thousands of small objects in one array.
  const auto text = [](int count) {
    std::string t = "[";
    for (int i = 0; i < count; ++i) t += (i ? "," : "") + std::string(R"({"id": 1, "v": [1, 2]})");
    return t + "]";
  };
  const auto fastest = [](const std::string& t) {
    double best = 1e30;
    for (int run = 0; run < 3; ++run) {
      Json out;
      const auto start = std::chrono::steady_clock::now();
      EXPECT_TRUE(Json::Parse(t, out));
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
  };
  const double small = fastest(text(8000)), large = fastest(text(32000));
  // Four times the objects: about four times the time; a look back through the array at each object is sixteen.
  EXPECT_LT(large, small * 8) << small << " s for 8000 objects, " << large << " s for 32000";
}
