#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace velk {

struct RoutineTask;

/// Work that waits across frames, written top to bottom as a coroutine. It does nothing until Component::Run starts it
/// or another routine awaits it. Its parameters outlive the call, so take them by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame ended) const noexcept { return ended.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        frame.promise().task = caller.promise().task;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend struct RoutineTask;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine can wait for.
struct Wait {
    enum class Until { GameTime, RealTime, EndOfFrame };
    Until until;
    double seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

/// Game time, which stands still in a pause. Every wait for a time lasts at least until the next frame.
inline Wait Seconds(double seconds) {
    return {Wait::Until::GameTime, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Until::RealTime, seconds};
}
inline Wait NextFrame() {
    return RealSeconds(0);
}
/// After this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Until::EndOfFrame};
}

/// A routine that was started. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool isRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineTask> task;
};

} // namespace velk
