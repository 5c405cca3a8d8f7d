#pragma once

#include "economy/loot/ALootable.h"
#include "engine/core/Json.h"

namespace Engine {
class AssetNode;
}

/// A loot record as a JSON object whose first member, "kind", names its kind.
namespace Vardello::Loot::LootableConverter {

/// JSON null for no record.
Json Write(const ALootable* loot);
/// No record for null, or for a missing or unknown kind. Throws JsonError for a member of the wrong type.
LootPtr Read(const Json& json);
/// A reward as an asset writes it: the same form, but "statType" is a name, and every mistake is an AssetError.
LootPtr ReadReward(const AssetNode& node);

} // namespace Vardello::Loot::LootableConverter
