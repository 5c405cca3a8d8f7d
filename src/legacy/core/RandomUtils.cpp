/*
 * Compares a chance strictly with one random draw, so 0 never succeeds and 1 fails only on a draw
 * of exactly 1.
 */
#include "legacy/core/RandomUtils.h"

namespace RandomUtils {

bool Roll(const Quillmore::Numerics::BigDouble& chance)
{
    return chance > Quillmore::Numerics::BigDouble(Engine::Random().Value());
}

bool Roll(float chance)
{
    return Engine::Random().Value() < chance;
}

} // namespace RandomUtils
