#pragma once

#include "engine/ui/controls/PointerTarget.h"

namespace tarnhold {

/// Keeps taps from whatever lies behind its rectangle.
class TapBlocker final : public PointerTarget {
public:
    static void Describe(Schema<TapBlocker>& schema);
};

} // namespace tarnhold
