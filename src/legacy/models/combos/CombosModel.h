#pragma once

#include "legacy/models/balance/BaseStats.h"
#include "legacy/models/combos/ComboModel.h"

namespace Content::Scripts::DataModels {

/// Every combo instance, keyed by guid: the player's and each enemy's own copies of the configured combo kinds.
class CombosModel final : public MultiKeyedParentModel<ComboModel, ComboEntry, ComboData> {
public:
    using Combos = std::vector<std::shared_ptr<ComboModel>>;
    using Predicate = std::function<bool(const ComboModel&)>;

    CombosModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<ComboEntry>> config, GameData& data);

    /// In creation order.
    const Combos& All() const { return Values(); }
    /// The equipped combos that the player owns.
    const Combos& EquippedPlayerCombos() const { return equippedPlayerCombos.Value(); }
    /// The combos that the player could equip and may have; none while there is no player.
    const Combos& UnequippedPlayerCombos() const;
    /// A new unequipped common combo of the kind under the guid, written to the file at the next save only with
    /// withSave; null, making nothing, for a kind that the configuration lacks.
    std::shared_ptr<ComboModel> CreateCombo(const std::string& guid, const std::string& entryKey, bool withSave);
    /// Registers the modifiers on every combo of the kind, present and future, while the lifetime lasts; with a
    /// predicate, only while it holds for that combo. Nothing for an empty key.
    void ApplyParametersByKey(const Engine::Lifetime& lifetime, const std::string& comboKey,
                              const Balance::AppliedParameters& parameters, const Stats::StatInfo& info,
                              Predicate predicate = {});
    /// A combo of the kind under a fresh guid, with the player's limb upgrades that it needs unlocked.
    void CreateComboCheat(const std::string& entryKey, bool withSave);
    /// An unsaved combo of every configured kind, in configuration order.
    void GiveAllPlayerCombos();
    /// An unsaved combo of each kind of the preset set.
    void GivePresetCombos();

    void RegisterService() override { StoreIn<CombosModel>(); }
    void RegisterFactory() override;

private:
    /// Unlocks the player's upgrade of every limb of the combo's hits.
    static void UnlockLimbUpgrades(const ComboModel& combo);

    Engine::Computed<Combos> equippedPlayerCombos;
    Engine::Computed<Combos> unequippedPlayerCombos;
    /// The player that unequippedPlayerCombos was last read for: its slot tells nobody when it changes.
    mutable Engine::Ref<IComboOwner> seenPlayer;
};

} // namespace Content::Scripts::DataModels
