#pragma once

#include <string>

namespace tarnhold {

/// Number texts for counters that are redrawn every frame. Values are floored to their last decimal.
namespace FloatStringCache {

const std::string& Get(float value, int decimals = 0, char decimalPoint = '.');
std::string GetWithPrefixSuffix(float value, int decimals, const std::string& prefix, const std::string& suffix,
                                char decimalPoint = '.');

} // namespace FloatStringCache

} // namespace tarnhold
