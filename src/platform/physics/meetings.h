#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/physics/solid.h"
#include "platform/physics/solver.h"
#include "platform/scene/component.h"

namespace velk {

/// Two solids that are near each other, or a solid inside a trigger.
struct Meeting {
    /// How a contact began, as the first side saw it.
    struct Impact {
        Vec3 point, normal, relativeVelocity;
    };
    /// A listener that was told of the beginning, and is owed the end.
    struct Witness {
        Ref<Component> listener;
        int side;
    };

    Collider* colliders[2];
    bool goesOn = false; ///< It was seen in this step.
    std::optional<Impact> impact;
    bool isReported = false;
    std::vector<Witness> witnesses;
    Patch patch;
};

/// Who is touching whom, and the news of it. A listener may do anything, also end the meeting that it hears of.
class Meetings {
public:
    enum class Kind { Contact, Trigger };

    Meeting* Find(Kind kind, const Solid& first, const Solid& second);
    Meeting& Open(Kind kind, const Solid& first, const Solid& second);

    /// After a step: ends those that were not seen in it, and tells of the new ones.
    void Report();
    /// Ends those of one solid at once.
    void EndAll(Kind kind, Solid::Id solid);

private:
    struct Key {
        Kind kind;
        Solid::Id first, second;
        auto operator<=>(const Key&) const = default;
    };
    enum class News { Begin, Stay, End };

    template <class Predicate>
    std::vector<Key> KeysWhere(Predicate predicate) const;
    void Begin(const Key& key);
    void Stay(const Key& key);
    void End(const Key& key);
    static void Tell(Kind kind, News news, const Meeting& meeting, const Meeting::Witness& witness);

    std::map<Key, Meeting> meetings;
};

} // namespace velk
