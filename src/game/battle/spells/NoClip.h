#pragma once

#include "game/castle/interiors/InteriorBase.h"

namespace tarnhold {

/// Makes its room a phantom that shots pass through, and that a lobbed weapon can fire from under.
class NoClip final : public InteriorBase {
public:
    static void Describe(Schema<NoClip>& schema);

    void Initialize(tarnhold::CastleRoom& room) override;
};

} // namespace tarnhold
