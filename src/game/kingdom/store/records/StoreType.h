#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The app stores in which a product can have an id and a quantity of its own.
NAMED_ENUM(StoreType, Google, Apple, Samsung, Huawei, Xiaomi, Sony, CafeBazar, SberDevices);

inline constexpr StoreType CurrentStoreType = StoreType::Google;

} // namespace tarnhold
