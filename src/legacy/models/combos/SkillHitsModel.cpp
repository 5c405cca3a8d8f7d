#include "legacy/models/combos/SkillHitsModel.h"

#include "engine/character/Character.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/Striker.h"
#include "legacy/melee/StrikerShape.h"
#include "legacy/models/config/ComboItemAsset.h"

namespace Content::Scripts::SkillHits {

namespace {

/// The combo item inside an asset, kept alive by the asset.
template <class Item, class Asset>
std::shared_ptr<Item> ItemOf(const std::shared_ptr<Asset>& asset)
{
    return asset ? std::shared_ptr<Item>(asset, &asset->comboItem) : nullptr;
}

} // namespace

SkillHitModel::SkillHitModel(Engine::Lifetime lifetime, std::shared_ptr<const SkillHitEntry> entry,
                             std::shared_ptr<SkillHitData> data)
    : ChildModel(std::move(lifetime), std::move(entry), std::move(data))
{
}

void SkillHitModel::OnInitialize()
{
    ChildModel::OnInitialize();
    comboItemAssets.clear();
    if (const auto& asset = Entry().comboItemAsset)
        for (const Melee::MeleeKey key : AvailableMeleeKeys)
            comboItemAssets.push_back(CopyFor(*asset, key));
    if (const auto& interrupt = Entry().interruptComboItemAsset)
        interruptComboItemAsset = CopyFor(*interrupt, Melee::MeleeKey::A);
}

std::shared_ptr<Utils::ComboItemAsset> SkillHitModel::CopyFor(const Utils::ComboItemAsset& asset,
                                                              Melee::MeleeKey key) const
{
    // The copy's combo item is its own; the skills it points to are the configured ones, so the flags written here
    // hold for every hit that uses the same skill, and the hit set up last decides them.
    auto copy = std::make_shared<Utils::ComboItemAsset>(asset);
    copy->comboItem.SetupFromModel(key, MeleeMode(), AutoReleaseTimeout());
    for (const auto& skill : copy->comboItem.m_Skills)
        if (skill)
            skill->SetupFromModel(Entry().allowMultiTargetHit, Entry().allowMultiHit,
                                  Entry().disableCollisionBetweenChars);
    return copy;
}

std::shared_ptr<Melee::ComboItem> SkillHitModel::GetComboItem(Melee::MeleeKey key) const
{
    for (const auto& asset : comboItemAssets)
        if (asset->comboItem.Key() == key)
            return ItemOf<Melee::ComboItem>(asset);
    return nullptr;
}

std::shared_ptr<const Melee::ComboItem> SkillHitModel::OriginalAsset() const
{
    return ItemOf<const Melee::ComboItem>(Entry().comboItemAsset);
}

std::shared_ptr<Melee::ComboItem> SkillHitModel::InterruptComboItem() const
{
    return ItemOf<Melee::ComboItem>(interruptComboItemAsset);
}

Melee::AttackDuration SkillHitModel::GetAttackDurations(Melee::MeleeStance& stance) const
{
    const auto item = OriginalAsset();
    if (!item)
        return {};
    const Melee::ComboItem::Args args = stance.Args();
    // Each request draws one of the item's skills; an item of one skill answers both alike.
    const auto speedSkill = item->Skill();
    const auto durationSkill = item->Skill();
    if (!speedSkill || !durationSkill)
        return {};
    return durationSkill->GetDuration(args, speedSkill->GetSpeed(args));
}

std::shared_ptr<Melee::TStrikerShapeConfig> SkillHitModel::TryGetStrikerShapeConfig(const Melee::Striker& striker) const
{
    for (const auto& config : Entry().strikerShapeConfigs)
        if (config && config->strikerKey == striker.Key())
            return config;
    return nullptr;
}

} // namespace Content::Scripts::SkillHits
