#pragma once

#include "core/Enum.h"

#include <functional>

namespace tarnhold {

/// Gems are hard currency, gold is soft.
NAMED_ENUM(CurrencyType, None, Hard, Soft);

NAMED_ENUM(CurrencyPurchaseFailReason, Failure, UserCancelled);

/// Either may be empty.
using PurchaseSucceeded = std::function<void()>;
using PurchaseFailed = std::function<void(CurrencyPurchaseFailReason)>;

} // namespace tarnhold
