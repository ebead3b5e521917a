#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace velk {

/// The base of everything that a Ref can point to, and so of every owner of a listener or a tween.
class Tracked {
public:
    Tracked() = default;
    /// A copy is another thing, with references of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

    /// An owner for what static code subscribes to or starts.
    static const Tracked& Forever();

protected:
    ~Tracked();
    /// Empties all references to this, ahead of its destructor.
    void Expire();

private:
    template <class>
    friend class Ref;

    /// Outlives its target for as long as a reference holds it.
    struct Life {
        int holders = 1;
        bool alive = true;
    };
    Life* Hold() const;
    static void Release(Life* life);
    [[noreturn]] static void FailOnEmpty();

    mutable Life* life = nullptr;
};

/// A pointer that reads as null once its target is destroyed. Following an empty one throws.
/// T may be incomplete where a Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? static_cast<const Tracked*>(target)->Hold() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.get())) {}

    Ref(const Ref& other) : target(other.target), life(other.life) {
        if (life) ++life->holders;
    }
    Ref(Ref&& other) noexcept : target(other.target), life(std::exchange(other.life, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        target = other.target;
        std::swap(life, other.life);
        return *this;
    }
    ~Ref() {
        if (life) Tracked::Release(life);
    }

    T* get() const { return life && life->alive ? target : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!get()) Tracked::FailOnEmpty();
        return target;
    }

private:
    T* target = nullptr;
    Tracked::Life* life = nullptr;
};

} // namespace velk
