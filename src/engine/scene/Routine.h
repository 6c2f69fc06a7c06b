#pragma once

#include "core/Handle.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace tarnhold {

/// A coroutine that does nothing until a component starts it (`StartRoutine(Open())`) or another routine awaits it
/// (`co_await Open()`). It outlives the call that made it, so take parameters by value, and write it as a method or
/// a function, never as a lambda with captures.
class [[nodiscard]] Routine final {
public:
    struct promise_type {
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Error;

        struct ReturnToCaller : std::suspend_always {
            auto await_suspend(std::coroutine_handle<promise_type> self) noexcept { return self.promise().Caller; }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _frame.promise().Caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame.promise().Error) std::rethrow_exception(_frame.promise().Error);
    }

private:
    friend class RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind For = Kind::Frame;
    double Duration = 0;
    std::function<bool()> Condition;

    bool await_ready() const { return For == Kind::Condition && Condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}
};

Wait NextFrame();
/// After this frame is drawn; from there, after the next one.
Wait EndOfFrame();
/// Both wait at least until the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Goes straight on when the condition holds already; otherwise asks once a frame.
Wait Until(std::function<bool()> condition);

class RunningRoutine;

/// A started routine or a delayed call. Awaiting it waits for its end.
class RoutineHandle final {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return _routine.Get() != nullptr; }
    /// Does nothing when it has ended. A routine that stops itself runs on to its next wait.
    void Stop();
    Wait operator co_await() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(RunningRoutine* routine);

    Handle<RunningRoutine> _routine;
};

} // namespace tarnhold
