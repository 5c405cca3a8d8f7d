#pragma once

#include "engine/core/Random.h"

#include <string_view>

namespace Vardello::Balance::QuestDropBalance {

/// How much one quest drop is worth: 1 or 2, for every step.
inline int GetRandomAmount(std::string_view /*questStepKey*/)
{
    return Engine::Random().Range(1, 3);
}

} // namespace Vardello::Balance::QuestDropBalance
