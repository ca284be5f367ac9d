/*
 * Turns bytes into Base64 text and back, three bytes to four characters, through a 24-bit integer
 * that is split into 6-bit groups one way and 8-bit groups the other. Both directions share one
 * alphabet, since the decode table is its inverse, built at compile time. The decoder accepts just
 * what the encoder can produce, so no two texts decode to the same bytes.
 */
#include "engine/base/Base64.h"

#include <array>
#include <cstdint>

namespace dusk {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;

// Bytes outside the alphabet, '=' included, keep kInvalid, which is how the decoder notices them.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = kInvalid;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Each char passes through uint8_t first, because a negative char would otherwise sign-extend
    // over the other bytes of n.
    uint32_t n = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16 |
                 static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8 | static_cast<uint8_t>(bytes[i + 2]);
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += kAlphabet[n >> 6 & 63];
    out += kAlphabet[n & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Missing bytes count as zero bits: "M" gives n = 0x4D0000, whose top two groups are 19 and
    // 16, hence "TQ==".
    uint32_t n = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16;
    if (rest == 2) n |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8;
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += rest == 2 ? kAlphabet[n >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  // The length is a non-zero multiple of four here, so the second-last character exists.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    size_t digits = last ? 4 - padding : 4;
    uint32_t n = 0;
    for (size_t k = 0; k < 4; ++k) {
      int8_t v = k < digits ? kDecode[static_cast<uint8_t>(text[i + k])] : 0;
      if (v == kInvalid) return std::nullopt;  // also catches '=' anywhere but the end
      n = n << 6 | static_cast<uint32_t>(v);
    }
    // Non-zero bits under the padding mean the text was not written by an encoder.
    if (digits == 2 && (n & 0xFFFF) != 0) return std::nullopt;
    // "TWE=" carries 18 bits for two bytes, so the lowest byte of n must be empty.
    if (digits == 3 && (n & 0xFF) != 0) return std::nullopt;
    out += static_cast<char>(n >> 16 & 0xFF);
    if (digits >= 3) out += static_cast<char>(n >> 8 & 0xFF);
    if (digits == 4) out += static_cast<char>(n & 0xFF);
  }
  return out;
}

}  // namespace dusk
