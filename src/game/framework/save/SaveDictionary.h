#pragma once

#include "core/OrderedMap.h"

#include <string>

namespace tarnhold {

/// The content of a save file or of its cloud copy: section keys and, for each, the JSON text of one record.
using SaveDictionary = OrderedMap<std::string, std::string>;

} // namespace tarnhold
