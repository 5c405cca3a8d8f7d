/*
 * Counts what a step collects and makes a chosen kind of enemy carry it. The resource key alone
 * decides between energy, wallet currency and quest currency, and that choice sets both the loot
 * rolled and the balance watched. Activation rolls a drop for the units already in play and for
 * each that registers later, then takes the player's present balance as the baseline, so only
 * later changes count. Deactivation takes this step's quest currency drops off the units again.
 */
#include "world/quests/actions/CollectActions.h"

#include "combat/units/PlayerController.h"
#include "combat/units/UnitCache.h"
#include "economy/loot/LootKinds.h"
#include "economy/loot/QuestDropBalance.h"
#include "economy/wallet/CurrenciesModel.h"
#include "economy/wallet/CurrencyNames.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "world/quests/RuntimeQuestStep.h"
#include "world/systems/NearestToPlayer.h"

namespace Vardello::Quests::Actions {

// Energy is tested first. A key that CurrencyNames does not know becomes a quest currency rather
// than an error.
QuestStepActionCollectResources::QuestStepResourceType QuestStepActionCollectResources::GetResourceType() const
{
    if (resourceKey == QuestResourceKeys::ENERGY)
        return QuestStepResourceType::Energy;
    return CurrencyNames::Contains(resourceKey) ? QuestStepResourceType::RealCurrency
                                                : QuestStepResourceType::QuestCurrency;
}

SceneObject* QuestStepActionCollectResources::TargetLocator() const
{
    return ObjectOf(NearestToPlayer(UnitCache::Instance().Values(),
                                    [this](const Unit& unit) { return unit.IsAlive() && Carries(unit); }));
}

void QuestStepActionCollectResources::OnActivate()
{
    UnitCache& units = UnitCache::Instance();
    for (Unit* unit : units.Values())
        if (unit)
            RollDrop(*unit);
    units.OnRegister.Subscribe(Activation(), [this](Unit& unit) { RollDrop(unit); });
    WatchPlayer();
}

void QuestStepActionCollectResources::OnDeactivate()
{
    // Both keys must match, so the drops of other quests and steps on the same unit stay, as does
    // loot of any other type, for which the cast gives null.
    const auto isOfThisStep = [step = Step()](const Loot::ALootable& loot) {
        const auto* drop = dynamic_cast<const Loot::QuestCurrencyLoot*>(&loot);
        return drop && drop->questKey == step->OwnerQuestKey() && drop->stepKey == step->Key();
    };
    for (Unit* unit : UnitCache::Instance().Values())
        if (unit)
            unit->RemovePrerolledLoot(isOfThisStep);
}

bool QuestStepActionCollectResources::Carries(const Unit& unit) const
{
    return questDrop.enableQuestDrop && unit.Definition() && unit.Definition()->key == questDrop.enemyKey;
}

void QuestStepActionCollectResources::RollDrop(Unit& unit) const
{
    // With a dropChance of 30, a roll of 29 drops and a roll of 30 does not.
    if (!Carries(unit) || Random().Range(0, 100) >= questDrop.dropChance)
        return;
    const int amount = Balance::QuestDropBalance::GetRandomAmount(Step()->Key());
    // Energy has no branch here, so a step that collects it adds nothing to the unit.
    if (GetResourceType() == QuestStepResourceType::RealCurrency) {
        unit.AddPrerolledLoot(std::make_shared<Loot::CurrencyLoot>(resourceKey, amount));
    } else if (GetResourceType() == QuestStepResourceType::QuestCurrency) {
        auto drop =
            std::make_shared<Loot::QuestCurrencyLoot>(resourceKey, amount, Step()->OwnerQuestKey(), Step()->Key());
        drop->customViewPrefab = questDrop.customView;
        drop->customColor = questDrop.lootColor;
        unit.AddPrerolledLoot(std::move(drop));
    }
}

void QuestStepActionCollectResources::WatchPlayer()
{
    PlayerController* player = Service<PlayerController>::Get();
    if (!player)
        return;
    if (GetResourceType() == QuestStepResourceType::Energy) {
        // The baseline must be set before the first change arrives, or the whole balance would
        // count as a gain.
        lastValue = player->Energy();
        player->OnEnergyChanged.Subscribe(Activation(), [this](float energy) { CountGain(energy); });
    } else if (GetResourceType() == QuestStepResourceType::RealCurrency) {
        CurrenciesModel& wallet = *player->wallet;
        lastValue = wallet.Get(resourceKey);
        wallet.OnChanged.Subscribe(Activation(), [this, &wallet](const std::string& key) {
            if (EqualsIgnoreCase(key, resourceKey))
                CountGain(wallet.Get(resourceKey));
        });
    }
}

void QuestStepActionCollectResources::CountGain(double newValue)
{
    // Stores the new value and passes on the difference: 50 to 70 gives 20, 70 to 40 gives -30,
    // and then 40 to 45 gives 5, since the baseline follows spending too.
    AddProgressToStepOnly(newValue - std::exchange(lastValue, newValue));
}

} // namespace Vardello::Quests::Actions
