#pragma once
// Base64 with the standard alphabet and padding. Decoding is strict, so that plain text is never mistaken for it:
// the length is a multiple of four, only alphabet characters appear, padding only at the end, and the unused bits of
// the last character are zero. Anything else is a failure, not a best guess.

#include <optional>
#include <string>
#include <string_view>

namespace dusk {

std::string EncodeBase64(std::string_view bytes);
/// The decoded bytes, or nothing when the text is not canonical Base64. The empty text decodes to empty bytes.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace dusk
