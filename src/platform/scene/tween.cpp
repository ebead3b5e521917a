/*
 * Plays value changes and sequences from one list of running states. A handle has a weak pointer
 * to its state, which the list keeps alive or, for a part, the sequence. Once a frame AdvanceAll
 * adds the frame's time to the outermost tweens and passes the total to Seek, which works out
 * round and share, seeks the parts and then sets the value. Callbacks run in the middle of this
 * and may kill tweens, start new ones or end an owner, so the code asks isRunning again after
 * them.
 */
#include "platform/scene/tween.h"

#include <glm/common.hpp>
#include <limits>

#include "platform/core/failures.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace velk {
namespace {

// Frame times are sums of fractions, so a tween of a whole number of frames may fall short by a rounding error.
constexpr double kTolerance = 1e-6;

} // namespace

/// A value on its way, or a sequence of parts; a plain callback is a sequence without parts.
struct Tween::State {
    // The start counts from the beginning of a round, after the sequence's own delay.
    struct Part {
        double start;
        std::shared_ptr<State> tween;
    };

    Ref<const Tracked> owner;
    // The duration is that of one round; the delay passes once, before the first. With a delay of
    // 1, a duration of 2 and 3 loops the length is 7.
    double duration = 0, delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool relative = false, snapped = false, unscaled = false, nested = false;
    Callback onStart, onUpdate, onComplete;

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 from, to;
    std::vector<Part> parts;

    // Grows just for a tween that is not nested; a part gets its time from its sequence.
    double elapsed = 0;
    // The index of the round that was last sought, counted from 0.
    double loopsDone = 0;
    bool started = false, completed = false, killed = false;

    bool isRunning() const { return owner && !killed && !completed; }

    double length() const {
        return loops == kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
    }

    /// Brings it to a time since its creation, which never runs backwards. Any callback may end it.
    void Seek(double time) {
        // Parts that are not due yet come here with a negative time and are left alone, onStart
        // included.
        if (!isRunning() || time + kTolerance < delay) return;
        if (!std::exchange(started, true)) Begin();

        // With a delay of 1, a duration of 2 and 3 loops, time 4 gives 1.5 rounds played: index 1,
        // share 0.5. At time 7 it is over, and index 2 with share 1 is used where the division
        // would give the start of a fourth round.
        const bool over = time + kTolerance >= length();
        // The tolerance lets a time just under the delay through, hence the lower bound of 0. A
        // duration of 0 must not become a divisor.
        const double played = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
        const double loopIndex = over ? loops - 1 : std::floor(played);
        const double share = over ? 1 : played - loopIndex;
        // After a long frame that skips several rounds the parts still start over once.
        if (std::exchange(loopsDone, loopIndex) < loopIndex) StartPartsOver();
        SeekParts(share * duration);
        // Odd rounds of a yoyo run backwards: a share of 0.25 becomes 0.75. A sequence has no
        // setter, so this does not touch it.
        if (set && isRunning()) Apply(loop == Loop::Yoyo && std::fmod(loopIndex, 2) == 1 ? 1 - share : share);
        if (onUpdate && isRunning()) onUpdate();
        if (!over || !isRunning()) return;
        // Set before the callback, which thus finds the tween no longer running.
        completed = true;
        if (onComplete) onComplete();
    }

    void Begin() {
        // Comes before the start value is read, so a value that the callback sets is where the
        // tween begins.
        if (onStart) onStart();
        if (!get || !isRunning()) return;
        from = get();
        // Rewind leaves `started` set, so this happens once; a second time would add the offset
        // again.
        if (relative) to += from;
    }

    void Apply(double share) const {
        // Qualified, because inside Tween the bare name means Tween::Eased.
        const float covered = velk::Eased(ease, static_cast<float>(share));
        // The end value is taken as it is, since the sum could miss it by a rounding error.
        const Vec4 value = covered == 1 ? to : from + (to - from) * covered;
        set(snapped ? glm::round(value) : value);
    }

    void SeekParts(double time) {
        // Goes by index because a callback may add a part and make the vector move.
        for (std::size_t i = 0; i < parts.size() && isRunning(); ++i) parts[i].tween->Seek(time - parts[i].start);
    }

    /// Finishes the round that was under way. Parts keep the start values that they took in the first round.
    void StartPartsOver() {
        // Without this, parts that the last frame did not reach would lose their ending and their
        // onComplete.
        SeekParts(duration);
        for (const Part& part : parts) part.tween->Rewind();
    }

    // A killed part stays killed, and onStart does not run again in later rounds.
    void Rewind() {
        completed = false;
        loopsDone = 0;
        for (const Part& part : parts) part.tween->Rewind();
    }

    void AddPart(double start, const Tween& handle) {
        const auto part = handle.state.lock();
        if (!part) return;
        // From now on AdvanceAll passes the part over and drops it from the list, and the sequence
        // holds it.
        part->nested = true;
        parts.push_back({start, part});
        // The part's length is read here, so its delay and loops must be set before it is added. A
        // part of length 2 at 0.5 stretches a duration of 1 to 2.5.
        duration = std::max(duration, start + part->length());
    }
};

std::vector<std::shared_ptr<Tween::State>>& Tween::Running() {
    static std::vector<std::shared_ptr<State>> running;
    return running;
}

// The returned handle shares the state, so a chain of calls alters one tween.
template <class Change>
Tween Tween::Changed(Change change) const {
    if (const auto held = state.lock()) change(*held);
    return *this;
}

// The base of the other kinds. It is in the list at once, with a duration of 0, and first moves at
// the next AdvanceAll.
Tween Tween::Sequence(const Tracked* owner) {
    Tween handle;
    handle.state = Running().emplace_back(std::make_shared<State>(State{.owner = owner}));
    return handle;
}

Tween Tween::Start(const Tracked* owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                   float seconds) {
    return Sequence(owner).Changed([&](State& tween) {
        tween.get = std::move(get);
        tween.set = std::move(set);
        tween.to = to;
        tween.duration = std::max(seconds, 0.f);
    });
}

// The lambdas refer to the object, which is also the owner, so they are not called after it is
// gone.
Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return To(
        &object, [&] { return object.position(); }, [&](Vec3 at) { object.setPosition(at); }, to, seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Vec3 to, float seconds) {
    return To(
        &object, [&] { return object.localPosition(); }, [&](Vec3 at) { object.setLocalPosition(at); }, to, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
    return To(
        &object, [&] { return object.localScale(); }, [&](Vec3 by) { object.setLocalScale(by); }, to, seconds);
}

Tween Tween::After(const Tracked* owner, float seconds, Callback callback) {
    return Sequence(owner).Wait(seconds).OnComplete(std::move(callback));
}

Tween Tween::Eased(Ease ease) const {
    return Changed([=](State& tween) { tween.ease = ease; });
}
Tween Tween::Delayed(float seconds) const {
    return Changed([=](State& tween) { tween.delay = seconds; });
}
Tween Tween::Relative() const {
    return Changed([](State& tween) { tween.relative = true; });
}
Tween Tween::Snapped() const {
    return Changed([](State& tween) { tween.snapped = true; });
}
Tween Tween::Unscaled() const {
    return Changed([](State& tween) { tween.unscaled = true; });
}
Tween Tween::OnStart(Callback callback) const {
    return Changed([&](State& tween) { tween.onStart = std::move(callback); });
}
Tween Tween::OnUpdate(Callback callback) const {
    return Changed([&](State& tween) { tween.onUpdate = std::move(callback); });
}
Tween Tween::OnComplete(Callback callback) const {
    return Changed([&](State& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Looped(int count, Loop loop) const {
    return Changed([=](State& tween) {
        tween.loops = count;
        tween.loop = loop;
    });
}

Tween Tween::Then(const Tween& part) const {
    return Changed([&](State& sequence) { sequence.AddPart(sequence.duration, part); });
}

// Goes by the part added last, even if an earlier one ends later.
Tween Tween::With(const Tween& part) const {
    return Changed(
        [&](State& sequence) { sequence.AddPart(sequence.parts.empty() ? 0 : sequence.parts.back().start, part); });
}

Tween Tween::At(float seconds, const Tween& part) const {
    return Changed([&](State& sequence) { sequence.AddPart(seconds, part); });
}
Tween Tween::Wait(float seconds) const {
    // Moves the end without adding a part: a following Then starts later, and a wait at the end
    // delays the next round.
    return Changed([=](State& sequence) { sequence.duration += seconds; });
}

Tween Tween::Call(Callback callback) const {
    // A part of no length at the present end, whose onComplete is the callback.
    return Changed([&](State& sequence) { Then(After(sequence.owner, 0, std::move(callback))); });
}

bool Tween::isRunning() const {
    const auto tween = state.lock();
    return tween && tween->isRunning();
}

void Tween::Kill() const {
    Changed([](State& tween) { tween.killed = true; });
}

void Tween::KillAll(const Tracked* owner) {
    // Marks without erasing, as a callback may call this while AdvanceAll goes through the list.
    for (const auto& tween : Running())
        if (tween->owner.get() == owner) tween->killed = true;
}

int Tween::runningCount() {
    return static_cast<int>(
        std::ranges::count_if(Running(), [](const auto& tween) { return !tween->nested && tween->isRunning(); }));
}

void Tween::AdvanceAll() {
    auto& running = Running();
    // The count is fixed beforehand, so a tween that a callback starts waits for the next frame.
    // Adding it may move the list, but not the states that it points to.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        State& tween = *running[i];
        if (tween.nested) continue;
        tween.elapsed += tween.unscaled ? Time::RealDelta() : Time::Delta();
        try {
            tween.Seek(tween.elapsed);
        } catch (const std::exception& failure) {
            // Killed, so a callback that throws is reported once and not again in the next frame.
            tween.killed = true;
            Failures::Report(failure);
        }
    }
    std::erase_if(running, [](const auto& tween) { return tween->nested || !tween->isRunning(); });
}

void Tween::KillEverything() {
    Running().clear();
}

} // namespace velk
