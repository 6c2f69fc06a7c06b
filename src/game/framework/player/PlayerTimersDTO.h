#pragma once

#include "core/Codec.h"

namespace tarnhold {

enum class PlayerServerTimers : int;

struct ServerTimerDTO {
    static void Describe(Schema<ServerTimerDTO>& schema);

    PlayerServerTimers Key{};
    /// When the timer was last set, in UTC.
    DateTime Value{};
};

/// The player's timers, by the web service's own clock.
struct PlayerTimersDTO {
    static void Describe(Schema<PlayerTimersDTO>& schema);

    DateTime ServerTime{};
    std::vector<ServerTimerDTO> Timers{};
};

} // namespace tarnhold
