#include <gtest/gtest.h>

#include "engine/base/Base64.h"

using namespace dusk;

TEST(Base64, KnownVectorsBothWays) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\0\xff\xfe", 3), "AP/+"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(EncodeBase64(plain), encoded);
    auto decoded = DecodeBase64(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(*decoded, plain);
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  for (size_t n = 0; n <= all.size(); n += 37) {
    std::string part = all.substr(0, n);
    EXPECT_EQ(DecodeBase64(EncodeBase64(part)), part);
  }
}

TEST(Base64, RejectsWhatAnEncoderNeverWrites) {
  const char* cases[] = {
      "Zm9",               // length not a multiple of four
      "Zm\r\n",            // line break
      "Zm 9",              // space inside
      "Zg=a",              // padding before the end
      "Zm=v",              // padding in the middle of a group
      "Z===",              // three padding characters
      "====",              // padding only
      "Zm8=Zm8=",          // padding in an inner group
      "Zh==",              // unused bits set under two padding characters
      "Zm9=",              // unused bits set under one padding character
      "Zm9v-_==",          // URL-safe alphabet
      "Hello!!!",          // plain text of the right length
      "\xc3\xa9\xc3\xa9",  // non-ASCII
  };
  for (const char* text : cases) EXPECT_FALSE(DecodeBase64(text)) << text;
}
