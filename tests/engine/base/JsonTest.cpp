// Parsing text that comes from outside: every malformed text is a failure with a reason, never an exception.

#include <gtest/gtest.h>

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
