/*
 * Advances the game by one frame at a time, calling the subsystems in a fixed order and keeping
 * the shared clock values in `Time`. Time is moved on first, so that what runs later in the frame
 * sees the new values. Physics runs in steps of fixed length, as many as the elapsed time has room
 * for.
 */
#include "engine/Engine.h"

#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Particles.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace tarnhold {

Engine::Engine() = default;

Engine::~Engine() {
    World::Clear();
    Scheduler::Clear();
    Input::Reset();
}

void Engine::RunFrame(float seconds, const std::function<void()>& draw) {
    ++Time::_frame;
    Time::_realDelta = seconds;
    // After a long stall, game time and physics move on by at most `LongestFrame`, while real time
    // and `Clock` take the full length.
    Time::_delta = std::min(seconds, Time::LongestFrame);
    Time::_realNow += seconds;
    Time::_now += Time::_delta;
    Clock::Advance(TimeSpan::FromSeconds(seconds));

    Input::BeginFrame();
    if (OnFrameBegin) OnFrameBegin();
    World::LoadPendingScene();
    World::RunStarts();
    RunPhysics();
    Ui::DispatchPointerEvents();
    World::RunPhase(Callback::Update);
    Scheduler::RunDue();
    Animation::Update();
    Particles::Update();
    World::RunPhase(Callback::LateUpdate);
    World::RunDestruction();
    Ui::UpdateLayout();
    Audio::Update();
    if (draw) draw();
    Scheduler::RunEndOfFrame();
}

void Engine::RunPhysics() {
    // What is left over is carried to the next frame. With a step of 0.02, a frame of 0.05 runs
    // two steps and keeps 0.01; a short frame may run none.
    Time::_sinceStep += Time::_delta;
    Time::_inPhysicsStep = true;
    while (Time::_sinceStep >= Time::PhysicsStep) {
        Time::_sinceStep -= Time::PhysicsStep;
        ++Time::_step;
        World::RunPhase(Callback::PhysicsStep);
        Physics::Step();
    }
    Time::_inPhysicsStep = false;
}

void Engine::RunFor(float seconds) {
    // Half a second gives 30 frames; 0.008 seconds is less than half a frame and gives none.
    for (int frames = RoundToInt(seconds / StandardFrame); frames > 0; --frames) RunFrame();
}

void Engine::SetFocus(bool hasFocus) {
    World::SetFocus(hasFocus);
}

void Engine::SetPaused(bool isPaused) {
    World::Broadcast([isPaused](Component& component) { component.OnPauseChanged(isPaused); });
}

void Engine::AnnounceQuit() {
    SetFocus(false);
    World::Broadcast([](Component& component) { component.OnQuit(); });
}

} // namespace tarnhold
