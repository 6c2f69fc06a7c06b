/*
 * Collects input in a queue and deals it out frame by frame. `Translate` turns SDL's events into
 * the game's own and queues them, at any time. `BeginFrame` then moves events from the queue into
 * the frame and applies them to the pointer's state, until one of them closes the frame. The
 * getters read only that state, so queueing more events does not change their answers before the
 * next `BeginFrame`.
 */
#include "engine/input/Input.h"

#include "engine/render/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace tarnhold {
namespace {

struct State {
    // Events wait here until a frame takes them, and those beyond a frame's limit stay for the
    // next.
    std::deque<InputEvent> Queue;
    std::vector<InputEvent> Frame;
    Vec2 Position{};
    Vec2 PressPosition{};
    Vec2 Wheel{};
    // Lasts across frames, while the two flags below are cleared at the start of each.
    bool Held = false;
    bool WentDown = false;
    bool WentUp = false;
} state;

struct KeyBinding {
    SDL_Keycode Code;
    InputKey Meaning;
};

constexpr KeyBinding KeyBindings[] = {
    {SDLK_ESCAPE, InputKey::Back},    {SDLK_AC_BACK, InputKey::Back},        {SDLK_RETURN, InputKey::Enter},
    {SDLK_KP_ENTER, InputKey::Enter}, {SDLK_BACKSPACE, InputKey::Backspace}, {SDLK_DELETE, InputKey::Delete},
    {SDLK_LEFT, InputKey::Left},      {SDLK_RIGHT, InputKey::Right},         {SDLK_HOME, InputKey::Home},
    {SDLK_END, InputKey::End},
};

bool IsKey(const InputEvent& event, InputKey key) {
    const auto* pressed = std::get_if<KeyPressed>(&event);
    return pressed && pressed->Which == key;
}

Vec2 ToScreen(int x, int y) {
    return Screen::FromWindowPoint(Vec2(x, y));
}

void TranslateKey(const SDL_KeyboardEvent& key) {
    // Pasting is queued as typed text, so readers need no case for it. Ctrl serves most keyboards
    // and the GUI key a Mac's.
    if (key.keysym.sym == SDLK_v && (key.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
        char* pasted = SDL_GetClipboardText();
        // The event holds its own copy of the text, so SDL's can be freed right after.
        Input::Queue(TextTyped{pasted});
        SDL_free(pasted);
        return;
    }
    const auto* binding = std::ranges::find(KeyBindings, key.keysym.sym, &KeyBinding::Code);
    if (binding == std::end(KeyBindings)) return;
    // Holding the back key must not close one panel after another.
    if (key.repeat && binding->Meaning == InputKey::Back) return;
    // Repeats of the other keys pass, so holding Backspace goes on deleting.
    Input::Queue(KeyPressed{binding->Meaning});
}

/// Answers whether the frame may take further events.
bool Apply(const InputEvent& event) {
    if (const auto* moved = std::get_if<PointerMoved>(&event)) {
        state.Position = moved->Position;
    } else if (const auto* pressed = std::get_if<PointerPressed>(&event)) {
        state.Position = state.PressPosition = pressed->Position;
        state.Held = state.WentDown = true;
        // Closing the frame here leaves a release that is already queued to a later one.
        return false;
    } else if (const auto* released = std::get_if<PointerReleased>(&event)) {
        state.Position = released->Position;
        // A release with no press in progress, as after `Reset`, moves the pointer but does not
        // count as going up.
        state.WentUp = std::exchange(state.Held, false);
        return false;
    } else if (const auto* wheel = std::get_if<WheelTurned>(&event)) {
        // Several turns within one frame add up.
        state.Wheel += wheel->Notches;
    }
    return !IsKey(event, InputKey::Back);
}

} // namespace

Vec2 Input::PointerPosition() {
    return state.Position;
}

Vec2 Input::PressPosition() {
    return state.PressPosition;
}

bool Input::PointerWentDown() {
    return state.WentDown;
}

bool Input::PointerHeld() {
    return state.Held;
}

bool Input::PointerWentUp() {
    return state.WentUp;
}

Vec2 Input::Wheel() {
    return state.Wheel;
}

bool Input::WentDown(InputKey key) {
    return std::ranges::any_of(state.Frame, [key](const InputEvent& event) { return IsKey(event, key); });
}

void Input::Consume(InputKey key) {
    // The event leaves `Events` as well, so those who read the list no longer find it either.
    std::erase_if(state.Frame, [key](const InputEvent& event) { return IsKey(event, key); });
}

std::span<const InputEvent> Input::Events() {
    return state.Frame;
}

void Input::SetTyping(bool typing) {
    // Without a window system there is no text input to switch, and the call does nothing.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Input::Queue(InputEvent event) {
    state.Queue.push_back(std::move(event));
}

bool Input::HasQueued() {
    return !state.Queue.empty();
}

// SDL reports the first finger as a mouse, so touches need no case of their own.
void Input::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: Queue(PointerMoved{ToScreen(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Other buttons are dropped here, so they can neither start nor end a press.
        if (event.button.button != SDL_BUTTON_LEFT) break;
        const Vec2 position = ToScreen(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? Queue(PointerPressed{position}) : Queue(PointerReleased{position});
        break;
    }
    case SDL_MOUSEWHEEL: Queue(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}}); break;
    case SDL_KEYDOWN: TranslateKey(event.key); break;
    case SDL_TEXTINPUT: Queue(TextTyped{event.text.text}); break;
    default: break;
    }
}

// With a press, a release and a move in the queue, the first frame takes the press, the second the
// release and the third the move.
void Input::BeginFrame() {
    state.Frame.clear();
    state.Wheel = {};
    state.WentDown = state.WentUp = false;
    // The loop's step also runs after the event that closes the frame, so that one is popped too
    // and not applied again.
    for (bool more = true; more && !state.Queue.empty(); state.Queue.pop_front()) {
        more = Apply(state.Queue.front());
        // Must come after `Apply`, since moving the event out empties its text.
        state.Frame.push_back(std::move(state.Queue.front()));
    }
}

void Input::Reset() {
    // Also puts the pointer's position back to the origin and clears the current frame.
    state = {};
}

} // namespace tarnhold
