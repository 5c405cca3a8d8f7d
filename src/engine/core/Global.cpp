#include "engine/core/Global.h"

#include <vector>

namespace Engine::Detail {

namespace {

std::vector<void (*)()>& Resets()
{
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

void RegisterGlobal(void (*reset)())
{
    Resets().push_back(reset);
}

void ResetGlobals()
{
    // A destructor may bring another global to life, which then takes its turn here.
    while (!Resets().empty()) {
        const auto reset = Resets().back();
        Resets().pop_back();
        reset();
    }
}

} // namespace Engine::Detail
