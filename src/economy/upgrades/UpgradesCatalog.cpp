/*
 * Fills the list that the upgrades window shows and derives its categories from the dotted paths.
 * On creation the catalogue makes itself available as a service, enters the fixed upgrades and
 * ties one of them to the energy cap. The combo unlocks come later, through a delayed call from
 * the start. Register is the one place that appends to the list, so the order of calls to it
 * decides the order of entries and categories.
 */
#include "economy/upgrades/UpgradesCatalog.h"

#include "combat/combos/ComboData.h"
#include "combat/stats/GlobalStats.h"
#include "combat/units/PlayerController.h"
#include "economy/upgrades/UpgradableStatModifier.h"
#include "engine/tween/Tween.h"
#include "world/root/GameManager.h"

namespace Vardello::Upgrades {

namespace {

constexpr const char* ComboUnlocksPath = "Master.Unlocks";
constexpr double ComboUnlockPrice = 100;
/// Long enough for the player's combos to be loaded.
constexpr float ComboUnlocksDelay = 0.5f;

std::shared_ptr<Upgradable> MakeComboUnlock(std::string comboKey)
{
    auto unlock = Upgradable::Create([](int) { return Cost::Gold(ComboUnlockPrice); },
                                     [](int level) { return static_cast<float>(level); }, 0, 1);
    // The handler captures only the key, since a captured shared pointer would let the upgradable
    // keep itself alive. Player and combo are looked up at each change, and nothing happens while
    // either is missing.
    unlock->OnLevelChanged.Subscribe(*unlock, [key = std::move(comboKey)] {
        const PlayerController* player = Service<PlayerController>::Get();
        if (Combat::RuntimeCombo* combo = player ? player->combos.Get(key) : nullptr)
            combo->HardUnlock();
    });
    return unlock;
}

} // namespace

void UpgradesCatalog::OnCreate()
{
    Service<UpgradesCatalog>::Set(this);
    // Entries registered before creation take the place of the defaults.
    if (entries.empty())
        RegisterDefaults();
    // The cap outlives the scene, so the bonus must not: the next scene's catalogue adds it again.
    UpgradableExtensions::ModifyStat(UpgradeDefs::EnergyCap10(), Stats::GlobalStats::EnergyMax(), Stats::StatType::Flat,
                                     {.category = "Upgrades"}, this);
}

void UpgradesCatalog::OnStart()
{
    Tweens::DelayedCall(*this, ComboUnlocksDelay, [this] { RegisterDynamicComboUnlocks(); });
}

void UpgradesCatalog::Register(std::string title, std::string path, std::shared_ptr<Upgradable> upg)
{
    if (!title.empty() && !path.empty() && upg)
        entries.push_back({std::move(title), std::move(path), std::move(upg)});
}

void UpgradesCatalog::RegisterDefaults()
{
    UpgradeDefs::RegisterAll(this);
}

void UpgradesCatalog::RegisterDynamicComboUnlocks()
{
    const GameManager* root = GameManager::Instance();
    if (!root || !root->comboData || !Service<PlayerController>::Get())
        return;
    for (const auto& combo : root->comboData->entries) {
        const std::string title = "Unlock " + combo->name;
        // Register accepts duplicates, so this test is what lets the method run again without
        // listing a combo twice.
        const auto isListed = [&](const Entry& entry) {
            return entry.title == title && entry.path == ComboUnlocksPath;
        };
        if (std::ranges::none_of(entries, isListed))
            Register(title, ComboUnlocksPath, MakeComboUnlock(combo->key));
    }
}

std::vector<std::string> UpgradesCatalog::GetChildSegments(std::string_view path) const
{
    // The closing dot keeps "Master" from matching a path such as "Mastery.Unlocks", and also
    // keeps a leaf from matching itself.
    const std::string prefix = path.empty() ? std::string() : std::string(path) + '.';
    std::vector<std::string> segments;
    for (const Entry& entry : entries) {
        if (!entry.path.starts_with(prefix))
            continue;
        // Below "A", the path "A.B.C" has its next dot at 3 and the prefix takes 2, which leaves
        // one character, "B". Without a further dot the count is huge and substr stops at the end.
        std::string segment = entry.path.substr(prefix.size(), entry.path.find('.', prefix.size()) - prefix.size());
        if (std::ranges::count(segments, segment) == 0)
            segments.push_back(std::move(segment));
    }
    return segments;
}

} // namespace Vardello::Upgrades
