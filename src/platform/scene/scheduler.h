#pragma once

#include <string_view>

#include "platform/scene/routine.h"

namespace velk {

class Component;

/// Keeps the routines and delayed calls that are waiting. Only the scene and Component talk to it.
class Scheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void CallLater(Component& owner, std::string_view handler, double seconds);
    static void CancelCalls(const Component& owner, std::string_view handler);

    static void RunDue();
    static void RunEndOfFrame();
    /// Drops what has ended or lost its owner.
    static void Sweep();
    static int waitingCount();
};

} // namespace velk
