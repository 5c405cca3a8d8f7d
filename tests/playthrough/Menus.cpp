#include "playthrough/Menus.h"

#include "combat/Balance/Balance.h"
#include "combat/combos/ComboMastery.h"
#include "combat/combos/PlayerComboSlots.h"
#include "economy/wallet/CurrenciesModel.h"
#include "foundation/ui/SimWindowsController.h"
#include "playthrough/Surroundings.h"
#include "ui/hud/combos/ComboWindow.h"
#include "ui/hud/hud/HudWindow.h"
#include "ui/hud/inventory/InventoryWindow.h"
#include "ui/screens/settings/RateUsWindow.h"
#include "ui/screens/slot_trainer/SlotTrainerWindow.h"

namespace Testing::Menus {

namespace {

using Combat::PlayerComboSlots;
using Combat::RuntimeCombo;
using Surroundings::Player;
using UI::Combos::ComboWindow;

/// How long a player takes over one tap in a menu, and over a line of dialogue or a reward.
constexpr float TapSeconds = 0.4f;
constexpr float ReadingSeconds = 1.5f;
constexpr float LongestSpinSeconds = 20;

void Expect(bool succeeded, std::string_view what)
{
    if (!succeeded)
        throw std::runtime_error(fmt::format("Could not {}", what));
}

/// The moment between two taps. The rating prompt comes up over any window, so this is where it is sent away.
void Pause(Thumbs& thumbs, float seconds = TapSeconds)
{
    thumbs.Rest(seconds);
    auto& prompt = Service<UI::RateUs::RateUsWindow>::Require();
    if (!prompt.IsOpen())
        return;
    thumbs.Rest(ReadingSeconds);
    Expect(thumbs.Tap(prompt.Object(), "Close"), "close the rating prompt");
    thumbs.Rest(TapSeconds);
}

void Press(Thumbs& thumbs, SceneObject& element)
{
    Expect(thumbs.Tap(&element), "tap " + element.Path());
    Pause(thumbs);
}

/// Its damage a second, hoping for one more level of mastery, so that a fresh combo gets its chance.
float Worth(const RuntimeCombo& combo)
{
    const float mastery = 1 + Balance::MasteryBalance::GetDamageBonus(combo.Key(), combo.Mastery()->Level());
    const float hope = combo.def->category == ComboCategory::Base ? 1 : (mastery + 2) / mastery;
    return hope * combo.GetDamage(Player().stats) / (combo.GetDuration() + combo.GetBaseCooldown() + 0.3f);
}

/// A combo or null for each slot: the best one without a cooldown under the thumb, the best with one around it.
std::vector<RuntimeCombo*> BestLoadout()
{
    std::vector<RuntimeCombo*> strikes, skills;
    for (const auto& combo : Player().combos.Items())
        if (combo->IsUnlocked() || combo->CanUnlock())
            (combo->GetBaseCooldown() > 0 ? skills : strikes).push_back(combo.get());
    const auto rank = [required = Surroundings::RequiredCombo()](const RuntimeCombo* combo) {
        return std::pair(combo == required, Worth(*combo));
    };
    std::ranges::stable_sort(skills, std::greater(), rank);

    std::vector<RuntimeCombo*> loadout{std::ranges::max(strikes, {}, rank)};
    auto next = skills.begin();
    for (int slot = 1; slot < PlayerComboSlots::MAX_SLOTS; ++slot)
        loadout.push_back(Service<PlayerComboSlots>::Require().IsSlotUnlocked(slot) && next != skills.end() ? *next++
                                                                                                            : nullptr);
    return loadout;
}

bool CanUpgrade(const RuntimeCombo& combo)
{
    return UI::Combos::OffersUpgrade(combo) && combo.CanUpgrade();
}

bool NeedsAttention(const RuntimeCombo* combo)
{
    return combo && (!combo->IsEquipped() || CanUpgrade(*combo));
}

void Select(Thumbs& thumbs, ComboWindow& window, const RuntimeCombo& combo)
{
    const auto cards = window.Object().FindAllInChildren<UI::Combos::ComboItemView>();
    const auto card = std::ranges::find(cards, &combo, &UI::Combos::ComboItemView::BoundCombo);
    Expect(card != cards.end(), "find " + combo.Key());
    // A second try, for when the rating prompt got in the way.
    for (int attempt = 0; attempt < 2 && !window.IsSelected(combo); ++attempt) {
        thumbs.ScrollToAndTap((*card)->selectButton->Object());
        Pause(thumbs);
    }
    Expect(window.IsSelected(combo), "select " + combo.Key());
}

/// The first open slot that holds nothing of the loadout. Slot 0 is kept for the loadout's own first.
int SlotFor(const RuntimeCombo& combo, const std::vector<RuntimeCombo*>& loadout)
{
    if (&combo == loadout.front())
        return 0;
    int slot = 1;
    while (Player().combos.HasComboInSlot(slot) && std::ranges::count(loadout, Player().combos.ComboInSlot(slot)))
        ++slot;
    return slot;
}

void Improve(Thumbs& thumbs, ComboWindow& window, const RuntimeCombo& combo, int slot)
{
    Select(thumbs, window, combo);
    if (!combo.IsUnlocked())
        Press(thumbs, window.details.unlockButton->Object());
    while (CanUpgrade(combo)) {
        const int level = combo.Level();
        Press(thumbs, window.details.upgradeButton->Object());
        Expect(combo.Level() > level, "upgrade " + combo.Key());
    }
    if (combo.IsEquipped())
        return;
    // A slot does not take a tap while its combo cools down.
    if (const RuntimeCombo* occupant = Player().combos.ComboInSlot(slot))
        Pause(thumbs, occupant->GetCooldownRemaining());
    Press(thumbs, window.details.equipButton->Object());
    Press(thumbs, window.slots.GetRoot(slot).Object());
    Expect(combo.EquippedIndex() == slot, "equip " + combo.Key());
}

} // namespace

bool DealWithPopup(Thumbs& thumbs)
{
    for (SimWindowBase* window : Service<SimWindowsController>::Require().windows) {
        if (!window->IsOpen() || window->IsConstant())
            continue;
        for (const char* name : {"Continue", "Claim", "Later", "Close", "Exit"})
            if (thumbs.Tap(window->Object(), name)) {
                thumbs.Rest(ReadingSeconds);
                return true;
            }
    }
    return false;
}

void Train(Thumbs& thumbs, const SlotTrainer::SlotTrainerStation& station)
{
    auto& window = Service<UI::SlotTrainer::SlotTrainerWindow>::Require();
    Pause(thumbs);
    while (station.Level() < station.GetMaxLevel() && Player().wallet->CanSpend(station.GetUpgradeCost())) {
        const int level = station.Level();
        Expect(thumbs.Tap(window.Object(), "Upgrade"), "tap the station's upgrade button");
        Pause(thumbs);
        Expect(station.Level() > level, "upgrade the station");
    }
    while (Player().CanSpendEnergy(station.EnergyConsume())) {
        const float deadline = Time::UnscaledNow() + LongestSpinSeconds;
        while (!window.IsSpinning() && Time::UnscaledNow() < deadline)
            if (!thumbs.Tap(window.Object(), "Spin"))
                Pause(thumbs);
        while (window.IsSpinning() && Time::UnscaledNow() < deadline)
            Pause(thumbs);
        Expect(Time::UnscaledNow() < deadline, "finish a spin");
    }
    thumbs.Tap(window.Object(), "Exit");
    Pause(thumbs);
}

bool CanImproveCombos()
{
    return std::ranges::any_of(BestLoadout(), NeedsAttention);
}

void ImproveCombos(Thumbs& thumbs)
{
    thumbs.Rest();
    if (!thumbs.Tap(&Service<UI::HudWindow>::Require().inventoryBtn->Object()))
        return;
    Pause(thumbs);
    Press(thumbs, Service<UI::InventoryWindow>::Require().skillsButton->Object());

    ComboWindow& window = Service<ComboWindow>::Require();
    // Chosen afresh each time, since unlocking a combo can open a slot.
    while (CanImproveCombos()) {
        const std::vector<RuntimeCombo*> loadout = BestLoadout();
        const RuntimeCombo& combo = **std::ranges::find_if(loadout, NeedsAttention);
        Improve(thumbs, window, combo, SlotFor(combo, loadout));
    }
    Expect(thumbs.Tap(window.Object(), "Close"), "close the combo window");
    Pause(thumbs);
}

} // namespace Testing::Menus
