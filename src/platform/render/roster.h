#pragma once

#include <vector>

namespace velk {

/// Those of one class that take part in drawing, in the order in which they joined.
template <class T>
class Roster {
public:
    static void Join(T* member) { Members().push_back(member); }
    static void Leave(T* member) { std::erase(Members(), member); }
    static const std::vector<T*>& All() { return Members(); }
    static T* Latest() { return All().empty() ? nullptr : All().back(); }

private:
    /// Never destroyed, because what static objects hold leaves only as the program ends.
    static std::vector<T*>& Members() {
        static auto* members = new std::vector<T*>;
        return *members;
    }
};

} // namespace velk
