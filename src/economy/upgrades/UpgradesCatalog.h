#pragma once

#include "economy/upgrades/UpgradeDefs.h"

namespace Vardello::Upgrades {

/// Everything that the upgrades window sells: the fixed upgrades and, shortly after the start, an unlock per combo.
class UpgradesCatalog final : public Component {
public:
    using Entry = UpgradeEntry;

    /// Ignores an entry with an empty part; duplicates are allowed.
    void Register(std::string title, std::string path, std::shared_ptr<Upgradable> upg);
    void RegisterDefaults();
    /// One entry per combo name. Nothing without the game's combos or the player.
    void RegisterDynamicComboUnlocks();

    /// In order of registration.
    const std::vector<Entry>& Entries() const { return entries; }
    /// The categories directly below a path, in order of first appearance; none for a leaf. The empty path is the top.
    std::vector<std::string> GetChildSegments(std::string_view path) const;

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Entry> entries;
};

} // namespace Vardello::Upgrades
