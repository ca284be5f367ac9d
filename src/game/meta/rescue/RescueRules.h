#pragma once
// What the rescue screens share: a survivor's texts in the game language and the effect value its description
// shows at a rescue level.

#include <string>

namespace duskline {

struct RescueInfo;

namespace RescueRules {

const std::string& Name(const RescueInfo& info);
/// The language's description format.
const std::string& DescFormat(const RescueInfo& info);
/// From the first injection, the first set replacement (affect value, affect percent, probability, summon radius,
/// summon force factor) times `level`, × 100 more when the description is in percent, to two decimals (halves to
/// even); 0 without an injection or a set flag.
float ShownValue(const RescueInfo& info, int level);
/// The description with its value at `level`.
std::string Description(const RescueInfo& info, int level);

}  // namespace RescueRules
}  // namespace duskline
