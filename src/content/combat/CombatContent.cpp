/*
 * Reads strikes and combos from their assets into shared tables and checks them on the way.
 * Strikes come first: each combo resolves its strike references against the strike table and holds
 * on to that table. Player and enemy combos go through the same catalogue reader, with a different
 * function for the single combo; the player's are then put in the order of ComboNames. Resources
 * keeps each result under a name, so that later callers share it.
 */
#include "content/combat/CombatContent.h"

#include "combat/Balance/ComboBalance.h"
#include "combat/combos/ComboNames.h"
#include "content/combat/PreviewStage.h"
#include "content/combat/StrikeReader.h"
#include "content/fighters/FighterAnimation.h"
#include "engine/core/Assets.h"
#include "engine/scene/Resources.h"
#include "foundation/services/EnumNames.h"
#include "foundation/text/LocalizationUtils.h"

namespace Vardello::Content {

namespace {

std::shared_ptr<StrikeData> ReadStrikeData()
{
    auto data = std::make_shared<StrikeData>();
    for (const AssetNode& node : Assets::Load("strikes.json").Members()) {
        node.AllowOnly({"state", "technique", "limb", "range"});
        Combat::Strike strike{.strikeRange = node.Get<float>("range"),
                              .technique = EnumNames<Combat::CombatTechniques>::Read(node["technique"]),
                              .strikePoint = EnumNames<Combat::StrikePointType>::Read(node["limb"]),
                              .stateName = node.Get<std::string>("state"),
                              .hitPoint = StrikeHitPoint};
        // Called only for its exception: a state without a clip fails here, at its place in the
        // asset, and not in the middle of a fight.
        try {
            FighterClip(strike.stateName);
        } catch (const std::exception& error) {
            node["state"].Fail(error.what());
        }
        data->entries.push_back({node.Key(), std::move(strike)});
    }
    return data;
}

/// What the combos of both catalogues have.
Combo ReadCombo(const AssetNode& node)
{
    // The key stands in for the name; ReadPlayerCombo replaces it with the localised text, and
    // enemy combos keep it.
    Combo combo{.key = node.Key(), .name = node.Key(), .strikeData = LoadStrikeData()};
    const Aura& aura = Aura::Read(node["aura"]);
    for (const AssetNode& strike : node["strikes"].Items())
        combo.strikes.push_back(ReadStrikeRef(strike, *combo.strikeData, aura));
    if (!combo.IsValid())
        node["strikes"].Fail("must not be empty");
    return combo;
}

std::string TextOf(const AssetNode& combo, std::string_view suffix)
{
    const std::string key = combo.Key() + std::string(suffix);
    std::string text;
    if (!LocalizationUtils::HasLocalization(key, text))
        combo.Fail("there is no text " + key);
    return text;
}

Combo ReadPlayerCombo(const AssetNode& node)
{
    node.AllowOnly({"school", "category", "aura", "damage", "strikes"});
    const auto* tuning = Balance::ComboBalance::Find(node.Key());
    if (!tuning)
        node.Fail("is not in the tuning tables, so every player would own it for free");

    Combo combo = ReadCombo(node);
    combo.name = TextOf(node, "_NAME");
    combo.description = TextOf(node, "_DESCRIPTION");
    combo.icon = "icon_" + combo.key;
    if (node.Has("school"))
        combo.schoolType = EnumNames<FightingSchools>::Read(node["school"]);
    if (node.Has("category"))
        combo.category = EnumNames<ComboCategory>::Read(node["category"]);
    // At the first level and at the last.
    const auto damage = node.Get<Vec2>("damage");
    // At least 2, because the curve starts at level 1 and its ends must not coincide. With damage
    // from 10 to 30 and a last level of 5, level 3 gives 20.
    const int lastLevel = std::max(combo.GetMaxLevelForTier(tuning->maxTier), 2);
    combo.dmgCurve = Curve::Linear(1, damage.x, static_cast<float>(lastLevel), damage.y);
    // A preview stops the fight on every use, which only an Ultra has earned.
    if (tuning->type == ComboType::Ultra)
        combo.strikes.back().ultimatePreview = MakeFinisherPreview(combo, Aura::Read(node["aura"]));
    return combo;
}

Combo ReadEnemyCombo(const AssetNode& node)
{
    node.AllowOnly({"aura", "cooldown", "strikes"});
    Combo combo = ReadCombo(node);
    combo.baseCooldown = node.Get<float>("cooldown");
    return combo;
}

std::shared_ptr<ComboData> ReadCatalogue(std::string_view folder, Combo (*read)(const AssetNode&))
{
    auto data = std::make_shared<ComboData>(ComboData{.strikeData = LoadStrikeData()});
    for (const AssetNode& file : Assets::LoadFolder(folder))
        for (const AssetNode& node : file.Members()) {
            // The catalogue spans the whole folder, so a key may not recur in another file either.
            if (data->GetByKey(node.Key()))
                node.Fail("is given twice");
            data->entries.push_back(std::make_shared<Combo>(read(node)));
        }
    return data;
}

std::shared_ptr<ComboData> ReadPlayerCatalogue()
{
    const auto data = ReadCatalogue("combos/player", ReadPlayerCombo);
    std::vector<std::shared_ptr<const Combo>> ordered;
    // emplace_back returns the pointer just added, and null means that no file has the combo.
    // Going by ComboNames also leaves out a combo whose key is not listed there.
    for (const std::string& key : ComboNames::GetNames())
        if (key != ComboNames::NONE && !ordered.emplace_back(data->GetByKey(key)))
            throw AssetError("combos/player: " + key + " is missing");
    data->entries = std::move(ordered);
    return data;
}

} // namespace

std::shared_ptr<StrikeData> LoadStrikeData()
{
    return Resources::FindOrMake<StrikeData>("Strikes", ReadStrikeData);
}

std::shared_ptr<ComboData> LoadComboData()
{
    return Resources::FindOrMake<ComboData>("Player combos", ReadPlayerCatalogue);
}

// Both catalogues are ComboData, so the resource name is what tells them apart. Making either
// calls LoadStrikeData from within FindOrMake, so that function has to cope with a nested call.
std::shared_ptr<ComboData> LoadEnemyComboData()
{
    return Resources::FindOrMake<ComboData>("Enemy combos",
                                            [] { return ReadCatalogue("combos/enemy", ReadEnemyCombo); });
}

} // namespace Vardello::Content
