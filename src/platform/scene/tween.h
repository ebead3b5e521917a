#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/color.h"
#include "platform/core/ref.h"
#include "platform/scene/ease.h"

namespace velk {

class SceneObject;

/// A handle to an animation, which starts by itself and ends with its owner. Dropping the handle does not stop it,
/// and a handle that is empty or whose tween has ended does nothing.
///
///     fade = Tween::To(this, alpha, 1.f, 0.3f).Eased(Ease::InSine).Unscaled().OnUpdate([this] { Apply(); });
///     Tween::Sequence(this).Then(Tween::Scale(ring, Vec3(2), 0.6f)).Wait(0.4f).Looped(Tween::kForever);
class Tween {
public:
    using Callback = std::function<void()>;
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween() = default;

    /// Takes a float, Vec2, Vec3 or Color to `to`, from what `get` gives when the delay is over. It eases OutQuad.
    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
    static Tween To(const Tracked* owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
        return Start(
            owner, [get] { return Widen(get()); }, [set](Vec4 value) { set(Narrow<T>(value)); }, Widen(to), seconds);
    }
    /// The same for a variable that lives as long as the owner.
    template <class T>
    static Tween To(const Tracked* owner, T& variable, std::type_identity_t<T> to, float seconds) {
        return To(
            owner, [&variable] { return variable; }, [&variable](T value) { variable = value; }, to, seconds);
    }
    /// These belong to the object.
    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    static Tween Sequence(const Tracked* owner);
    static Tween After(const Tracked* owner, float seconds, Callback callback);

    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// Plays it `count` times in all. Only a value can yoyo; a sequence restarts.
    Tween Looped(int count, Loop loop = Loop::Restart) const;
    /// The end value is an offset from the start value.
    Tween Relative() const;
    /// Values are rounded to whole numbers.
    Tween Snapped() const;
    /// Runs on real time, so also in a pause. The parts of a sequence follow the sequence's clock.
    Tween Unscaled() const;
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    /// Adds to a sequence: after all that it holds, beside the part added last, or at a time from its start.
    Tween Then(const Tween& part) const;
    Tween With(const Tween& part) const;
    Tween At(float seconds, const Tween& part) const;
    Tween Wait(float seconds) const;
    Tween Call(Callback callback) const;

    bool isRunning() const;
    /// Stops it where it is, without completing it.
    void Kill() const;
    static void KillAll(const Tracked* owner);
    static int runningCount();

private:
    friend class Scene;
    struct State;

    static Tween Start(const Tracked* owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                       float seconds);
    template <class Change>
    Tween Changed(Change change) const;
    static std::vector<std::shared_ptr<State>>& Running();
    static void AdvanceAll();
    static void KillEverything();

    static Vec4 Widen(float value) { return {value, 0, 0, 0}; }
    static Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
    static Vec4 Widen(Vec3 value) { return {value, 0}; }
    static Vec4 Widen(Color value) { return value.channels(); }
    template <class T>
    static T Narrow(Vec4 value) {
        if constexpr (std::is_same_v<T, Color>)
            return Color::From(value);
        else if constexpr (std::is_same_v<T, float>)
            return value.x;
        else
            return T(value);
    }

    std::weak_ptr<State> state;
};

} // namespace velk
