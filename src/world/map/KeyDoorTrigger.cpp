/*
 * Offers the door to a player in its volume through a popup and an interaction, both leading to
 * TryOpen. boundPlayer is set from entry until Detach and marks the offer as live; exit, disabling
 * and payment all end in Detach, which undoes what OnPlayerEnter set up.
 */
#include "world/map/KeyDoorTrigger.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/tween/SequencePlayer.h"
#include "foundation/text/LocalizationUtils.h"
#include "world/interaction/InteractionSystem.h"
#include "world/map/IWorldPopups.h"

namespace Vardello::Map {

void KeyDoorTrigger::OnCreate()
{
    PlayerTrigger::OnCreate();
    if (!saveId.empty())
        opened.emplace("door." + saveId + ".opened", false);
    if (!IsOpened())
        return;
    if (doorVisual)
        doorVisual->SetActive(false);
    Object().SetActive(false);
}

void KeyDoorTrigger::OnPlayerEnter(PlayerController& player)
{
    if (IsOpened() || boundPlayer)
        return;
    // Bound before the popup is shown, because KeyCount dereferences boundPlayer.
    boundPlayer = player;

    const auto open = [self = Ref<KeyDoorTrigger>(this)] {
        if (self)
            self->TryOpen();
    };
    if (IWorldPopups* popups = Service<IWorldPopups>::Get())
        popups->ShowDoorPopup(*this, keyCurrency, KeyCount(), cost, LocalizationUtils::Localize("DOOR_NEED_KEY"), open);
    Interaction::Offer({Interaction::InteractionType::KeyDoorInteraction, Object(), open});
    player.wallet->OnChanged.Subscribe(*this, [this](const std::string& key) {
        IWorldPopups* popups = Service<IWorldPopups>::Get();
        if (popups && boundPlayer && key == keyCurrency)
            popups->RefreshDoorPopup(*this, KeyCount(), cost);
    });
}

void KeyDoorTrigger::TryOpen()
{
    if (!boundPlayer || !boundPlayer->wallet->CanSpend(keyCurrency, cost))
        return;
    // Taken before Detach clears boundPlayer.
    CurrenciesModel& wallet = *boundPlayer->wallet;
    // Detaching first ends the wallet subscription, so Spend does not refresh a popup that is
    // already hidden.
    Detach();

    // The payment's write carries the flag along, so no save holds one without the other.
    if (opened)
        opened->SetWithoutSave(true);
    wallet.Spend(keyCurrency, cost);
    if (opened)
        opened->Flush();
    if (openSequencer)
        openSequencer->Play();
}

int KeyDoorTrigger::KeyCount() const
{
    // Counts whole keys: a balance of 2.7 gives 2. Needs a bound player.
    return TruncateToInt(boundPlayer->wallet->Get(keyCurrency));
}

void KeyDoorTrigger::Detach()
{
    // Clearing the field first makes a second call return at once, as when a paid door is then
    // left.
    PlayerController* player = std::exchange(boundPlayer, nullptr);
    if (!player)
        return;
    player->wallet->OnChanged.Unsubscribe(*this);
    if (IWorldPopups* popups = Service<IWorldPopups>::Get())
        popups->HideDoorPopup(*this);
    Interaction::Withdraw(Object());
}

} // namespace Vardello::Map
