/*
 * Creates combo instances from configured kinds and derives the player's equipped and unequipped
 * lists from them. Both lists are computed filters over the same children, so nothing adds to them
 * directly. The cheat methods go through CreateCombo and then unlock limb upgrades, since a limb
 * parameter of 0 keeps a combo out of the unequipped list.
 */
#include "legacy/models/combos/CombosModel.h"

#include "legacy/core/RecordGuids.h"
#include "legacy/core/SerializableCollections.h"
#include "legacy/models/simple/ParameterTargets.h"
#include "legacy/models/upgrades/UpgradesModel.h"

#include <algorithm>
#include <array>

namespace Content::Scripts::DataModels {

namespace {

constexpr std::array<std::string_view, 4> PresetComboKeys{"combo_armR_armL_legR", "combo_long_full",
                                                          "combo_leg_jump_spin", "combo_hand_charge_splash"};

// Keeps the source order and shares the combos rather than copying them.
CombosModel::Combos Filtered(const CombosModel::Combos& combos, const std::function<bool(const ComboModel&)>& keep)
{
    CombosModel::Combos kept;
    for (const auto& combo : combos)
        if (keep(*combo))
            kept.push_back(combo);
    return kept;
}

} // namespace

CombosModel::CombosModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<ComboEntry>> config, GameData& data)
    : MultiKeyedParentModel(lifetime, std::move(config), data.Combos->Lookup(),
                            [](const ComboData& record) { return record.ComboKey->Value().value_or(""); }),
      equippedPlayerCombos(lifetime,
                           [this] {
                               // Goes by the ownership flag and does not ask for a living owner,
                               // so a combo counts here even while its slot shows empty for want
                               // of one.
                               return Filtered(Values(), [](const ComboModel& combo) {
                                   return combo.IsEquipped() && combo.IsPlayerOwner();
                               });
                           }),
      unequippedPlayerCombos(lifetime, [this] {
          // The children are read first, so that the list follows them also while there is no player.
          const Combos& all = Values();
          const IComboOwner* player = PlayerComboOwner::Get();
          if (!player)
              return Combos{};
          // Needs both tests: the first covers the equipped state and limb parameters, the second
          // the combo's own availability.
          return Filtered(all, [player](const ComboModel& combo) {
              return combo.Ownership().IsAvailableToEquip(*player) && combo.IsAvailableForPlayer();
          });
      })
{
}

const CombosModel::Combos& CombosModel::UnequippedPlayerCombos() const
{
    // A change of player wakes no computed value, so it is noticed here, on reading. If the list
    // was built for one player and another now fills the slot, the cached list is dropped and
    // filtered anew for the new one.
    if (IComboOwner* player = PlayerComboOwner::Get(); player != seenPlayer.Get()) {
        seenPlayer = player;
        unequippedPlayerCombos.Invalidate();
    }
    return unequippedPlayerCombos.Value();
}

void CombosModel::RegisterFactory()
{
    SetChildFactory(
        [](Engine::Lifetime lifetime, std::shared_ptr<const ComboEntry> entry, std::shared_ptr<ComboData> data) {
            return std::make_shared<ComboModel>(std::move(lifetime), std::move(entry), std::move(data));
        });
}

std::shared_ptr<ComboModel> CombosModel::CreateCombo(const std::string& guid, const std::string& entryKey,
                                                     bool withSave)
{
    // Checked before any record is made, so an unknown kind leaves no data behind.
    if (!GetConfig().TryGetConfigByKey(entryKey))
        return nullptr;
    CreateData(
        guid,
        [&](ComboData& record) {
            record.ComboKey->SetValue(entryKey);
            // A is only a placeholder: no key is taken from a unit until the combo is equipped.
            record.MeleeKey->SetValue(Utils::EnumNames<Melee::MeleeKey>::GetName(Melee::MeleeKey::A));
            record.Rarity->SetValue(static_cast<std::int32_t>(Data::Scripts::Rarity::Common));
            record.IsPlayerOwner->SetValue(false);
            // With this id, the first equip has no earlier chain to replace.
            record.ComboId->SetValue(ComboModel::NOT_EQUIPPED_ID);
            record.IsEquipped->SetValue(false);
        },
        withSave);
    return TryGetByGuid(guid);
}

void CombosModel::ApplyParametersByKey(const Engine::Lifetime& lifetime, const std::string& comboKey,
                                       const Balance::AppliedParameters& parameters, const Stats::StatInfo& info,
                                       Predicate predicate)
{
    ApplyParametersTo<CombosModel, ComboModel>(*this, lifetime, &comboKey, parameters, info, std::move(predicate));
}

void CombosModel::CreateComboCheat(const std::string& entryKey, bool withSave)
{
    // The guid is new on each call, so repeating the cheat adds another copy of the kind. An
    // unknown kind gives null and unlocks nothing.
    if (const auto combo = CreateCombo(NewRecordGuid(), entryKey, withSave))
        UnlockLimbUpgrades(*combo);
}

void CombosModel::UnlockLimbUpgrades(const ComboModel& combo)
{
    const auto& upgrades = Utils::Service<UpgradesModel>::Require();
    for (const auto& hit : combo.SkillHits())
        for (const std::string& limb : hit->Limbs()) {
            // The hit names its limb as text, which is turned into the stat that the upgrade is
            // looked up by.
            const auto upgrade =
                upgrades.TryGetLimbUpgrade("player", Utils::EnumNames<Stats::StatParameters>::GetValue(limb));
            // A limb without an upgrade is logged and passed over, so the remaining limbs are
            // still handled.
            if (!upgrade)
                Engine::Log::Info("Add upgrade model with {} upgrade", limb);
            else if (upgrade->UnlockCondition().Type != UpgradeUnlockCondition::UpgradeUnlockConditionType::Unlocked)
                upgrade->UnlockByCheat();
        }
}

void CombosModel::GiveAllPlayerCombos()
{
    for (const ComboEntry& entry : GetConfig().Entries())
        CreateComboCheat(entry.key, false);
}

void CombosModel::GivePresetCombos()
{
    // Walks the configuration, not the preset list: combos come in configuration order, and a
    // preset key that is not configured is passed over silently.
    for (const ComboEntry& entry : GetConfig().Entries())
        if (std::ranges::find(PresetComboKeys, entry.key) != PresetComboKeys.end())
            CreateComboCheat(entry.key, false);
}

} // namespace Content::Scripts::DataModels
