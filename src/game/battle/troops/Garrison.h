#pragma once

#include "game/castle/interiors/ActiveInteriorBase.h"

namespace tarnhold {

/// A room of footmen, pikemen or archers. Each use of its ability sends one out of the throne room.
class Garrison final : public ActiveInteriorBase {
public:
    static void Describe(Schema<Garrison>& schema);

    void Initialize(tarnhold::CastleRoom& room) override;
    void UseAbility() override { SendTroops(); }
    void UpdateStatusDisplay() override;

    bool HasTroopsLeft() const override { return TroopsLeft > 0; }
    bool CanSendTroops() const;
    void SendTroops();

    int TroopsLeft = 0;

private:
    Routine WaveGoodbye();

    int _maxTroops = 0;
};

} // namespace tarnhold
