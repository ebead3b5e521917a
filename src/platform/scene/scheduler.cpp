/*
 * Holds the started routines and the delayed calls until their time comes. Start runs a routine up
 * to its first wait, where Wait::await_suspend notes in its task what it waits for; RunDue and
 * RunEndOfFrame later resume it from there. Entries that end are only marked, so the lists never
 * shrink while they are walked, and Sweep removes them afterwards.
 */
#include "platform/scene/scheduler.h"

#include <string>
#include <vector>

#include "platform/core/failures.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"

namespace velk {
namespace {

// Frame times are sums of fractions, so a wait of a whole number of frames may fall short by a rounding error.
constexpr double kTolerance = 1e-6;

} // namespace

/// A started routine, with those that it awaits.
struct RoutineTask {
    // `innermost` is set from the member `routine`, which must stay declared before it. The
    // promise keeps the task's address, so a task must not be moved.
    RoutineTask(Component& owner, Routine started)
        : owner(owner), generation(owner.routineGeneration), routine(std::move(started)), innermost(routine.frame) {
        routine.frame.promise().task = this;
    }

    bool isRunning() const {
        return !stopped && owner && owner->routineGeneration == generation && !routine.frame.done();
    }

    bool isDue() const {
        // A wait never ends in the frame in which it began, so even one of 0 seconds lasts until
        // the next frame.
        if (until == Wait::Until::EndOfFrame || waitingSince == Time::FrameCount()) return false;
        return (until == Wait::Until::GameTime ? Time::Now() : Time::Real()) + kTolerance >= dueAt;
    }

    void Resume() const {
        innermost.resume();
        // The outermost routine has no awaiter to collect its outcome, so that is done here,
        // inside Contain.
        if (routine.frame.done()) Failures::Contain([this] { routine.await_resume(); });
    }

    Ref<Component> owner;
    int generation;
    Routine routine;
    Routine::Frame innermost;
    Wait::Until until = Wait::Until::RealTime;
    double dueAt = 0;
    int waitingSince = 0;
    bool stopped = false;
};

namespace {

struct DelayedCall {
    Ref<Component> owner; ///< Emptied once it is made or cancelled.
    std::string handler;
    double dueAt;
};

std::vector<std::shared_ptr<RoutineTask>> tasks;
std::vector<DelayedCall> calls;

/// Routines that start meanwhile are left for the next pass.
template <class Predicate>
void ResumeThose(Predicate isReady) {
    // The count is fixed up front, and an index is used because a resumed routine may start others
    // and make the list grow.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (const RoutineTask& task = *tasks[i]; task.isRunning() && isReady(task)) task.Resume();
}

} // namespace

void Wait::await_suspend(Routine::Frame frame) const {
    RoutineTask& task = *frame.promise().task;
    // The waiting routine may be one that the started routine awaits, so this is where Resume must
    // continue.
    task.innermost = frame;
    task.until = until;
    task.dueAt = (until == Until::GameTime ? Time::Now() : Time::Real()) + seconds;
    task.waitingSince = Time::FrameCount();
}

bool RoutineHandle::isRunning() const {
    const auto running = task.lock();
    return running && running->isRunning();
}

void RoutineHandle::Stop() {
    // Only a mark, since a routine may stop itself and its frame must outlast the code running in
    // it.
    if (const auto running = task.lock()) running->stopped = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    // A copy of the pointer, not a reference into `tasks`, which may grow during Resume.
    const auto task = tasks.emplace_back(std::make_shared<RoutineTask>(owner, std::move(routine)));
    task->Resume();
    return RoutineHandle(task);
}

void Scheduler::CallLater(Component& owner, std::string_view handler, double seconds) {
    calls.push_back({owner, std::string(handler), Time::Now() + seconds});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view handler) {
    // The entry stays in place, emptied, because a handler may cancel calls while RunDue walks the
    // list.
    for (DelayedCall& call : calls)
        if (call.owner.get() == &owner && call.handler == handler) call.owner = nullptr;
}

void Scheduler::RunDue() {
    ResumeThose([](const RoutineTask& task) { return task.isDue(); });
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        if (!calls[i].owner || Time::Now() + kTolerance < calls[i].dueAt) continue;
        // Moved out first: the handler may add calls, and the list's storage may move under a
        // reference.
        const DelayedCall call = std::move(calls[i]);
        Failures::Contain([&] { Fields(*call.owner).Call(call.handler); });
    }
}

void Scheduler::RunEndOfFrame() {
    ResumeThose([](const RoutineTask& task) { return task.until == Wait::Until::EndOfFrame; });
}

// Must not run from within a routine or a handler, as it destroys routine frames and shifts the
// entries that the passes index.
void Scheduler::Sweep() {
    std::erase_if(tasks, [](const auto& task) { return !task->isRunning(); });
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

int Scheduler::waitingCount() {
    return static_cast<int>(tasks.size() + calls.size());
}

} // namespace velk
