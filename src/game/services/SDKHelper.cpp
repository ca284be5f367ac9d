/*
 * Keeps the started flag and the purchase report; a purchase logged before Init is dropped, not
 * queued.
 */
#include "game/services/SDKHelper.h"

namespace duskline::SDKHelper {

void Init() { inited = true; }

bool IsPersonalizedAdAgree() { return true; }

void LogBuy(const std::string& itemName) {
  if (!inited) return;
  dusk::Json values = dusk::Json::MakeObject();
  values["item"] = itemName;
  LogToAttribution(values);
}

}  // namespace duskline::SDKHelper
