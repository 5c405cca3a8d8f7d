/*
 * Assembles the loot configuration from three sources: the numbers in a JSON file, the pickup
 * templates built in code, and the reward cards with their rarity backgrounds. A new configuration
 * is made on each call and handed from step to step. The numbers are checked while they are read,
 * so a wrong key or a negative value is reported at load.
 */
#include "content/economy/LootContent.h"

#include "content/economy/Pickups.h"
#include "content/ui/EconomyWindows.h"
#include "content/ui/kit/Theme.h"
#include "economy/loot/LootViewNames.h"
#include "engine/core/Assets.h"
#include "foundation/services/EnumNames.h"

namespace Vardello::Content {

namespace {

void ReadTuning(const AssetNode& node, Loot::SimLootConfig& config)
{
    node.AllowOnly({"pickupRadius", "pickupDelay", "magnetCollectDistance", "magnetPopOutSpeed", "magnetPopUpSpeed",
                    "magnetSteerSharpness", "magnetMaxSpeed", "magnetTargetHeight", "maxOnGround"});
    // The check looks at the field after the read, and reports a bad value against the key it came
    // from.
    const auto read = [&node](std::string_view key, float& field) {
        node.Read(key, field);
        if (field < 0)
            node[key].Fail("must not be negative");
    };
    read("pickupRadius", config.pickupRadius);
    read("pickupDelay", config.pickupDelay);
    read("magnetCollectDistance", config.magnetCollectDistance);
    read("magnetPopOutSpeed", config.magnetPopOutSpeed);
    read("magnetPopUpSpeed", config.magnetPopUpSpeed);
    read("magnetSteerSharpness", config.magnetSteerSharpness);
    read("magnetMaxSpeed", config.magnetMaxSpeed);
    read("magnetTargetHeight", config.magnetTargetHeight);

    // A limit destroys what is dropped beyond it, so only what can pile up on the ground has one.
    for (const AssetNode& limit : node["maxOnGround"].Members()) {
        // A misspelt view is reported here, at load, before it can enter the list of limits.
        if (!Loot::LootViewNames::Contains(limit.Key()))
            limit.Fail("unknown loot view key");
        config.groundLootLimits.push_back({limit.Key(), limit.As<int>()});
    }
}

} // namespace

std::shared_ptr<Loot::SimLootConfig> LoadLootConfig()
{
    auto config = std::make_shared<Loot::SimLootConfig>();
    ReadTuning(Assets::Load("economy/loot.json"), *config);
    SetPickupTemplates(*config);
    config->lootViewRegistry = LootCards();
    // The rarity's number picks the slot and its name picks the tone, so both must stay in step
    // with the enum.
    for (const auto& [name, rarity] : EnumNames<ComboRarity>::Values())
        config->comboRarityBackgrounds.at(static_cast<std::size_t>(rarity)) =
            Kit::Looks::Tile(Kit::Tones::ForRarity(name), 18);
    return config;
}

} // namespace Vardello::Content
