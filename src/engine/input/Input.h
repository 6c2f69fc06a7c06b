#pragma once

#include "engine/input/InputEvent.h"

#include <span>

union SDL_Event;

namespace tarnhold {

/// What the player is doing in this frame. Everything stays constant from one `BeginFrame` to the next.
class Input final {
public:
    Input() = delete;

    /// Screen pixels, origin bottom-left. After a release it stays where the finger left the screen.
    static Vec2 PointerPosition();
    /// Where the latest press began.
    static Vec2 PressPosition();
    static bool PointerWentDown();
    /// True from the frame of the press to the frame before the release.
    static bool PointerHeld();
    static bool PointerWentUp();
    static Vec2 Wheel();
    static bool WentDown(InputKey key);
    static bool BackWentDown() { return WentDown(InputKey::Back); }

    /// Hides this frame's press of the key from later readers, so that one press is one action.
    static void Consume(InputKey key);

    /// This frame's events in the order they happened.
    static std::span<const InputEvent> Events();

    /// Asks the device for typed text, and a phone for its keyboard.
    static void SetTyping(bool typing);

    /// Adds an event for a coming frame. A frame takes at most one press or release of the pointer and one back
    /// key, so that even the quickest tap is seen as a press in one frame and a release in a later one.
    static void Queue(InputEvent event);
    /// Whether queued events still wait for their frame.
    static bool HasQueued();
    /// Queues what a window event means to the game, if anything.
    static void Translate(const SDL_Event& event);
    static void BeginFrame();
    /// Forgets the queue and any press in progress.
    static void Reset();
};

} // namespace tarnhold
