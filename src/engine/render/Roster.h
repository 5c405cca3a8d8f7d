#pragma once

#include "engine/core/Frame.h"
#include "engine/core/Global.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

/// The enabled components of one kind, in the order in which they were enabled. Each joins in OnEnable and leaves in
/// OnDisable, which is what makes the plain pointers safe.
template <class T>
class Roster {
public:
    static const std::vector<T*>& Members() { return Global<Roster>().members; }
    static void Join(T& member) { Global<Roster>().members.push_back(&member); }

    static void Leave(T& member)
    {
        // From the back, where the short-lived ones are.
        std::vector<T*>& members = Global<Roster>().members;
        const auto entry = std::find(members.rbegin(), members.rend(), &member);
        if (entry != members.rend())
            members.erase(std::next(entry).base());
    }

    /// Join, for a kind whose members' Advance is to be called in a phase of every frame. Advance must enable and
    /// disable nothing.
    static void JoinAdvancing(T& member, FramePhase phase)
    {
        if (!std::exchange(Global<Roster>().advancing, true))
            AddFrameSystem(phase, [] {
                for (T* each : Members())
                    each->Advance();
            });
        Join(member);
    }

private:
    std::vector<T*> members;
    bool advancing = false;
};

} // namespace Engine
