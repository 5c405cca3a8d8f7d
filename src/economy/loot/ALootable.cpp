/*
 * Lets two rewards stack only when their dynamic types and stack keys match.
 */
#include "economy/loot/ALootable.h"

namespace Vardello::Loot {

bool ALootable::Equals(const ALootable& other) const
{
    return typeid(*this) == typeid(other) && StackKey() == other.StackKey();
}

} // namespace Vardello::Loot
