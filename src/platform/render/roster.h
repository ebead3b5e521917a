#pragma once

#include <vector>

namespace velk {

/// The enabled components of one class, in the order in which they were enabled.
template <class T>
class Roster {
public:
    static void Join(T* member) { members.push_back(member); }
    static void Leave(T* member) { std::erase(members, member); }
    static const std::vector<T*>& All() { return members; }
    static T* Latest() { return members.empty() ? nullptr : members.back(); }

private:
    static inline std::vector<T*> members;
};

} // namespace velk
