/*
 * Keeps a record of each pair of solids that are near or inside one another, and turns changes in
 * it into calls to listeners. Pairs are opened and marked as going on during a step; Report then
 * ends the unmarked ones, clears the marks and tells what is new. Listeners told of a beginning
 * are written down as witnesses, and only they hear of the rest. As a listener may remove records
 * while it is being told, the loops that call listeners run over copies and look records up again.
 */
#include "platform/physics/meetings.h"

#include "platform/core/failures.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace velk {
namespace {

template <class Listener>
std::vector<Meeting::Witness> ListenersOf(const Meeting& meeting) {
    std::vector<Meeting::Witness> listeners;
    for (int side : {0, 1}) {
        const auto gather = [&](const SceneObject& object) {
            for (const auto& component : object.components())
                if (dynamic_cast<Listener*>(component.get())) listeners.push_back({component.get(), side});
        };
        const Collider& collider = *meeting.colliders[side];
        gather(collider.object());
        // Without the last test, a collider on the body's own object would have its listeners
        // gathered twice.
        if (const RigidBody* body = collider.body(); body && &body->object() != &collider.object())
            gather(body->object());
    }
    return listeners;
}

} // namespace

Meeting* Meetings::Find(Kind kind, const Solid& first, const Solid& second) {
    // The order of the two is part of the key, so callers must name a pair the same way round each
    // time.
    const auto found = meetings.find({kind, first.id, second.id});
    return found == meetings.end() ? nullptr : &found->second;
}

Meeting& Meetings::Open(Kind kind, const Solid& first, const Solid& second) {
    // A pair that is already known keeps its impact, patch and witnesses; only the collider
    // pointers are written again.
    Meeting& meeting = meetings[{kind, first.id, second.id}];
    meeting.colliders[0] = &first.collider;
    meeting.colliders[1] = &second.collider;
    return meeting;
}

template <class Predicate>
std::vector<Meetings::Key> Meetings::KeysWhere(Predicate predicate) const {
    std::vector<Key> keys;
    for (const auto& [key, meeting] : meetings)
        if (predicate(key, meeting)) keys.push_back(key);
    return keys;
}

void Meetings::Report() {
    for (const Key& key : KeysWhere([](const Key&, const Meeting& meeting) { return !meeting.goesOn; })) End(key);
    for (auto& [key, meeting] : meetings) meeting.goesOn = false;

    const auto hasNews = [](const Key& key, const Meeting& meeting) {
        return key.kind == Kind::Trigger || (meeting.impact && !meeting.isReported);
    };
    // A trigger pair passes here after each step that saw it: the first time it begins, and later
    // it stays. A contact passes once, since hasNews refuses it after it is reported.
    for (const Key& key : KeysWhere(hasNews))
        if (const auto found = meetings.find(key); found != meetings.end())
            std::exchange(found->second.isReported, true) ? Stay(key) : Begin(key);
}

void Meetings::EndAll(Kind kind, Solid::Id solid) {
    const auto involves = [=](const Key& key, const Meeting&) {
        return key.kind == kind && (key.first == solid || key.second == solid);
    };
    for (const Key& key : KeysWhere(involves)) End(key);
}

void Meetings::Begin(const Key& key) {
    Meeting& meeting = meetings.at(key);
    const auto listeners =
        key.kind == Kind::Contact ? ListenersOf<ContactListener>(meeting) : ListenersOf<TriggerListener>(meeting);
    for (const Meeting::Witness& witness : listeners) {
        // The listener before may have ended the meeting, and then the reference above no longer
        // points to anything.
        if (!meetings.contains(key)) return;
        if (!witness.listener || !witness.listener->isLive()) continue;
        // Written down before the call, so that a listener that ends the meeting from within its
        // beginning still hears of the end.
        meeting.witnesses.push_back(witness);
        Tell(key.kind, News::Begin, meeting, witness);
    }
}

void Meetings::Stay(const Key& key) {
    const Meeting& meeting = meetings.at(key);
    for (const Meeting::Witness& witness : std::vector(meeting.witnesses))
        if (meetings.contains(key)) Tell(key.kind, News::Stay, meeting, witness);
}

void Meetings::End(const Key& key) {
    // Taking the record out first keeps it alive for the calls below, while an End of the same key
    // from within a listener finds nothing and returns.
    const auto ended = meetings.extract(key);
    if (!ended) return;
    for (const Meeting::Witness& witness : ended.mapped().witnesses) Tell(key.kind, News::End, ended.mapped(), witness);
}

/// The meeting may be gone by the time that the listener returns.
void Meetings::Tell(Kind kind, News news, const Meeting& meeting, const Meeting::Witness& witness) {
    if (!witness.listener) return;
    Collider& other = *meeting.colliders[1 - witness.side];
    Failures::Contain([&] {
        if (kind == Kind::Trigger) {
            auto& listener = dynamic_cast<TriggerListener&>(*witness.listener);
            if (news == News::Begin) listener.OnTriggerEnter(other);
            if (news == News::Stay) listener.OnTriggerStay(other);
            if (news == News::End) listener.OnTriggerExit(other);
        } else {
            const float sense = witness.side == 0 ? 1 : -1;
            // There is an impact whenever a contact is told of: hasNews asks for one before the
            // beginning, and without a beginning there are no witnesses to hear the end.
            const auto [point, normal, relativeVelocity] = *meeting.impact;
            const Contact contact{other, other.object(), point, normal * sense, relativeVelocity * sense};
            auto& listener = dynamic_cast<ContactListener&>(*witness.listener);
            news == News::Begin ? listener.OnContactBegin(contact) : listener.OnContactEnd(contact);
        }
    });
}

} // namespace velk
