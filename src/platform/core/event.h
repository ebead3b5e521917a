#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/ref.h"

namespace velk {

/// Calls its listeners at once, in the order in which they were added. Adding twice means being called twice.
/// A raise works on the list as it was when the raise began, except that a listener whose owner is gone is never
/// called. A listener that throws stops the rest of that raise.
template <class... Args>
class Event {
public:
    /// `listener` is a method of the owner, or any function of the event's arguments.
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener) {
        std::vector<Entry>& list = Unshared();
        if (list.size() == list.capacity()) std::erase_if(list, [](const Entry& entry) { return !entry.owner; });
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            list.push_back({owner, KeyOf(listener), [owner, listener](Args... args) { (owner->*listener)(args...); }});
        } else {
            list.push_back({owner, {}, std::move(listener)});
        }
    }

    /// Removes the last entry of that owner and method, if there is one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        std::vector<Entry>& list = Unshared();
        const auto last = std::find_if(list.rbegin(), list.rend(), [&](const Entry& entry) {
            return entry.owner.get() == owner && entry.method == KeyOf(method);
        });
        if (last != list.rend()) list.erase(std::next(last).base());
    }

    void RemoveAll(const Tracked* owner) {
        std::erase_if(Unshared(), [owner](const Entry& entry) { return entry.owner.get() == owner; });
    }

    void Raise(Args... args) const {
        const auto snapshot = entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot)
            if (entry.owner) entry.call(args...);
    }

    int listenerCount() const {
        if (!entries) return 0;
        return static_cast<int>(std::ranges::count_if(*entries, [](const Entry& entry) { return !!entry.owner; }));
    }

private:
    /// Methods of different classes cannot be compared, but their bytes can.
    using MethodKey = std::array<char, sizeof(void (Tracked::*)())>;

    struct Entry {
        Ref<const Tracked> owner;
        MethodKey method;
        std::function<void(Args...)> call;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    /// The list, copied first if a raise is walking it.
    std::vector<Entry>& Unshared() {
        if (!entries) entries = std::make_shared<std::vector<Entry>>();
        if (entries.use_count() > 1) entries = std::make_shared<std::vector<Entry>>(*entries);
        return *entries;
    }

    std::shared_ptr<std::vector<Entry>> entries;
};

} // namespace velk
