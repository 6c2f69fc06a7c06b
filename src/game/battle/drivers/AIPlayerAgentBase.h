#pragma once

#include "game/battle/drivers/PlayerAgentBase.h"

namespace tarnhold {

class AiAgentProfile;

/// A computer player.
class AIPlayerAgentBase : public PlayerAgentBase {
public:
    static void Describe(Schema<AIPlayerAgentBase>& schema);

    void AssignCastle(tarnhold::Castle* castle, tarnhold::Castle* enemyCastle) final;
    void AssignProfile(const AiAgentProfile& profile) { AgentProfile = &profile; }
    /// Takes stock of both castles: call it when they are complete and in place, and the profile is assigned.
    virtual void Initialize() = 0;

    /// It acts only while this is set.
    bool Active = false;
    Handle<tarnhold::Castle> EnemyCastle;
    const AiAgentProfile* AgentProfile = nullptr;
};

} // namespace tarnhold
