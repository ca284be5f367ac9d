/*
 * Parses small drive scripts from string literals and compares JSON values with text, checking
 * both the results and the exact wording of errors. Each script test gives ParseScript a name, a
 * text, an empty Script and an empty error list, then reads back the flat list of lines.
 * Script::Where turns a line into the prefix that messages start with, so the line numbers checked
 * here are what a user sees. The comparison test runs a table through ParseCompareOp and Compare.
 */
#include <gtest/gtest.h>

#include "dev/Compare.h"
#include "dev/Script.h"

using namespace dusk;
using namespace dusk::dev;

TEST(ScriptTest, SplitsWordsKeepsLineNumbersAndDropsComments) {
  Script script;
  std::vector<std::string> errors;
  ASSERT_TRUE(ParseScript("s.drive", "# heading\n\n  press 0.5  0.25 # finger down\nkey \"Left Shift\"\nwait 1", script,
                          errors));
  ASSERT_EQ(script.lines.size(), 3u);
  EXPECT_EQ(script.lines[0].number, 3);
  EXPECT_EQ(script.lines[0].command, "press");
  EXPECT_EQ(script.lines[0].args, (std::vector<std::string>{"0.5", "0.25"}));
  // The text loses its indent and trailing comment but keeps the two spaces between the arguments.
  EXPECT_EQ(script.lines[0].text, "press 0.5  0.25");
  EXPECT_EQ(script.lines[1].args, (std::vector<std::string>{"Left Shift"}));
  EXPECT_EQ(script.lines[2].number, 5);
  EXPECT_EQ(script.Where(script.lines[2]), "s.drive:5: ");
}

TEST(ScriptTest, EscapedQuotesAndBackslashesBelongToTheWord) {
  Script script;
  std::vector<std::string> errors;
  // Outside quotes as well as inside, \" gives a plain quote and a doubled backslash gives one. A
  // backslash before another character, as in e\f, stays as it is.
  ASSERT_TRUE(ParseScript("s.drive", R"(pref Dic {\"104\":1} "a \" b" c\\d e\f)", script, errors));
  EXPECT_EQ(script.lines[0].args, (std::vector<std::string>{"Dic", R"({"104":1})", R"(a " b)", R"(c\d)", R"(e\f)"}));
}

TEST(ScriptTest, AnUnclosedQuoteNamesItsLine) {
  Script script;
  std::vector<std::string> errors;
  EXPECT_FALSE(ParseScript("s.drive", "wait 1\nkey \"Left Shift\nkey \"#\"", script, errors));
  EXPECT_EQ(errors, (std::vector<std::string>{"s.drive:2: a quote is not closed"}));
}

TEST(ScriptTest, RepeatUnrollsNestedBlocksKeepingLinesAndPasses) {
  Script script;
  std::vector<std::string> errors;
  ASSERT_TRUE(
      ParseScript("s.drive", "wait 1\nrepeat 2\n tap Play\n repeat 3\n  key A\n end\nend\nstate", script, errors));
  std::vector<std::string> commands;
  for (const ScriptLine& line : script.lines) commands.push_back(line.command);
  // Two outer passes of one tap and three keys make 8 lines; with wait and state around them that
  // is 10.
  EXPECT_EQ(commands,
            (std::vector<std::string>{"wait", "tap", "key", "key", "key", "tap", "key", "key", "key", "state"}));
  EXPECT_EQ(script.Where(script.lines[0]), "s.drive:1: ");
  EXPECT_EQ(script.Where(script.lines[5]), "s.drive:3 (pass 2): ");
  // Entry 8 is the third key of the second outer pass. The pass shown is that of the innermost
  // repeat, 3, not the outer one's 2.
  EXPECT_EQ(script.Where(script.lines[8]), "s.drive:5 (pass 3): ");
  EXPECT_EQ(script.Where(script.lines[9]), "s.drive:8: ");
}

TEST(ScriptTest, FaultyRepeatsNameTheirLines) {
  struct Case {
    const char* text;
    std::vector<std::string> errors;
  };
  // In the last case 1000 passes of 1001 lines would make 1,001,000, just over the limit, and the
  // error names the outer repeat.
  for (const Case& c : std::vector<Case>{
           {"repeat 2\nwait 1", {"s.drive:1: repeat without an end"}},
           {"wait 1\nend", {"s.drive:2: end without a repeat"}},
           {"repeat 0\nend", {"s.drive:1: repeat takes a count of 1 or more (repeat COUNT)"}},
           {"repeat two\nend", {"s.drive:1: repeat takes a count of 1 or more (repeat COUNT)"}},
           {"repeat 1000\nrepeat 1001\nwait 1\nend\nend", {"s.drive:1: the script unrolls to more than 1000000 lines"}},
       }) {
    Script script;
    std::vector<std::string> errors;
    EXPECT_FALSE(ParseScript("s.drive", c.text, script, errors)) << c.text;
    EXPECT_EQ(errors, c.errors) << c.text;
  }
}

TEST(CompareTest, OperatorsOnNumbersTextAndFlags) {
  struct Case {
    Json actual;
    const char* op;
    const char* expected;
    bool holds;
    bool fails;  // Cannot be compared at all.
  };
  // The large integer is 2^53 + 1, which a double rounds to 2^53. Comparing it as a double would
  // make the two equal, so whole numbers have to be compared as integers.
  const Case cases[] = {
      {Json(3), "==", "3", true, false},
      {Json(3), "==", "3.0", true, false},
      {Json(3), "!=", "4", true, false},
      {Json(3), "<", "3", false, false},
      {Json(3), "<=", "3", true, false},
      {Json(2.5), ">", "2.25", true, false},
      {Json(2.5), ">=", "3", false, false},
      {Json(int64_t{9007199254740993}), "==", "9007199254740992", false, false},
      {Json(-1), "<", "-0.5", true, false},
      {Json(3), "==", "three", false, true},
      {Json("Ready"), "==", "Ready", true, false},
      {Json("Ready"), "!=", "Lost", true, false},
      {Json("Ready"), "<", "Z", false, true},
      {Json(true), "==", "true", true, false},
      {Json(false), "==", "true", false, false},
      {Json(true), ">", "false", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actual.Dump() + " " + c.op + " " + c.expected);
    std::string error;
    // The optional is dereferenced unchecked, so each operator in the table must be one that
    // ParseCompareOp knows.
    EXPECT_EQ(Compare(c.actual, *ParseCompareOp(c.op), c.expected, error), c.holds);
    // A comparison that is merely false leaves the error empty; this tells it from one that cannot
    // be made, which also returns false.
    EXPECT_EQ(!error.empty(), c.fails) << error;
  }
  EXPECT_FALSE(ParseCompareOp("=").has_value());
  EXPECT_FALSE(ParseCompareOp("=>").has_value());
}
