#pragma once

#include "economy/upgrades/Upgradable.h"

namespace Vardello {

namespace Upgrades {
class UpgradesCatalog;
}

/// An upgradable as the upgrades window lists it.
struct UpgradeEntry {
    std::string title;
    /// Its category: segments separated by dots.
    std::string path;
    std::shared_ptr<Upgradable> upg;
};

/// The fixed upgrades, whose levels last for one run. Of their values the game reads only that of EnergyCap10.
namespace UpgradeDefs {

const std::vector<UpgradeEntry>& All();
/// Registers every entry of All, in order, with the catalogue; nothing without one.
void RegisterAll(Upgrades::UpgradesCatalog* catalog);
/// "Energy Capacity +10", which the catalogue adds to the energy cap.
Upgradable& EnergyCap10();

} // namespace UpgradeDefs

} // namespace Vardello
