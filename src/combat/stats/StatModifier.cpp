/*
 * Supplies a source that counts as valid yet contributes 0.
 */
#include "combat/stats/StatModifier.h"

namespace Vardello::Stats {

ModifierValue ModifierValue::Zero()
{
    return {[] { return 0.0; }};
}

} // namespace Vardello::Stats
