#pragma once

#include <memory>
#include <vector>

// Units only carry loot; what it is belongs to the economy.
namespace Vardello::Loot {

class ALootable;
using LootPtr = std::shared_ptr<ALootable>;
using LootList = std::vector<LootPtr>;

} // namespace Vardello::Loot
