#pragma once

#include "core/Enum.h"

namespace tarnhold {

NAMED_ENUM(AudioBus, Effects, Music);
NAMED_ENUM(AudioSnapshot, Normal, Muted);

/// The sound device and its two buses. Everything also works, silently, while it is not open.
namespace Audio {

/// Opens the default device, unless `mute`. Without one the game is silent.
void Open(bool mute);
/// Once a frame: ends finished sources and passes changes on to the device.
void Update();
void Close();

/// 0 is full volume, and minus infinity silence.
void SetVolume(AudioBus bus, float decibels);
float Volume(AudioBus bus);
/// Fades the bus to a snapshot, which acts on top of its volume.
void TransitionTo(AudioBus bus, AudioSnapshot snapshot, float seconds);

} // namespace Audio

} // namespace tarnhold
