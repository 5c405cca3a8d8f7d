/*
 * Puts brief texts, reward cards and an energy toast over the fight. The Spawn methods turn an
 * amount or message into a FloatingText and hand it to one of seven lanes, which supply pooled
 * views; shard rewards go through a queue of cards instead. The player's anchor is placed after
 * the camera, while the card, the lanes and the toast look for free room on their turns at the
 * label board. Heals and loot pickups share a lane, and lootPickupToast carries the running total
 * between pickups. Nothing new is shown while the window is closed.
 */
#include "ui/hud/overlays/WorldOverlayWindow.h"

#include "combat/units/EnemyDefense.h"
#include "combat/units/PlayerController.h"
#include "economy/loot/LootExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/EnumNames.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/LocalizationUtils.h"
#include "ui/hud/overlays/ComboShardRewardPopupView.h"
#include "ui/hud/overlays/EnergyFullToast.h"
#include "ui/hud/overlays/WorldViews.h"

namespace Vardello {

using Combat::CombatTechniques;

void WorldOverlayWindow::RegisterService()
{
    Service<WorldOverlayWindow>::Set(this);
    Service<ICombatTexts>::Set(this);
    Service<Loot::ILootTexts>::Set(this);
}

void WorldOverlayWindow::OnOpen()
{
    Service<Map::IWorldPopups>::Set(popups.Get());
    OnScreenLabelTurn(LabelTurn::Cards).Subscribe(WhileOpen(), [this](LabelSpreader& board) {
        if (IsActiveAndEnabled())
            KeepCardClear(board);
    });
    OnScreenLabelTurn(LabelTurn::Texts).Subscribe(WhileOpen(), [this](LabelSpreader& board) {
        if (IsActiveAndEnabled())
            KeepTextsApart(board);
    });
}

void WorldOverlayWindow::OnClose()
{
    // A new lane must be listed here and in KeepTextsApart, or its texts would outlast the closing
    // or ignore the board.
    for (FloatingTextLane* lane : {&dealtHands, &dealtLegs, &dealtSpin, &dealtJump, &received, &heals, &alerts})
        lane->Clear();
    Service<Map::IWorldPopups>::Set(nullptr);
    if (popups)
        popups->Clear();
    comboShardRewardQueue.Stop();
    // Without this, the first pickup after reopening could be judged against a total from before.
    lootPickupToast = {};
}

void WorldOverlayWindow::OnAfterCamera()
{
    const Camera* camera = OverlayCamera();
    const PlayerController* player = Service<PlayerController>::Get();
    // With any of these missing, the anchor keeps the place it had last.
    if (!camera || !player || !playerScreenAnchor || !viewsRoot)
        return;
    const SceneObject& point = player->healthBarPoint ? *player->healthBarPoint : player->Object();
    playerScreenAnchor->SetAnchoredPosition(WorldToOverlay(*camera, *viewsRoot, point.Position()));
}

void WorldOverlayWindow::KeepCardClear(LabelSpreader& board)
{
    ComboShardRewardPopupView* card = comboShardRewardQueue.Playing();
    // The nudge belongs to one card at a time, so the previous card gets its place back before the
    // next one is moved.
    if (nudgedCard && card != nudgedCard.Get())
        cardNudge.Reset(nudgedCard->Rt());
    if (card && card != nudgedCard.Get())
        // Its caption and picture are new, and would otherwise claim the room of the last card on its first frame.
        Layout::RebuildNow(card->Object());
    // A null is remembered too, so a card that comes after a pause counts as new and is laid out
    // again.
    nudgedCard = card;
    if (!card)
        return;
    // The card's room is the smallest rectangle around its background and label. With neither part
    // it claims nothing.
    std::optional<Rect> shown;
    for (const Graphic* part :
         {static_cast<const Graphic*>(card->background.Get()), static_cast<const Graphic*>(card->label.Get())})
        if (part) {
            const Rect rect = part->Rt().ScreenRect();
            shown =
                shown ? Rect::FromMinMax(glm::min(shown->Min(), rect.Min()), glm::max(shown->Max(), rect.Max())) : rect;
        }
    if (shown)
        cardNudge.GiveWay(card->Rt(), *shown, board);
}

void WorldOverlayWindow::KeepTextsApart(LabelSpreader& board)
{
    // The order is a priority: a lane that claims room earlier makes the later ones step aside, so
    // alerts yield to the other six, and the energy toast yields to them all.
    for (FloatingTextLane* lane : {&received, &heals, &dealtHands, &dealtLegs, &dealtSpin, &dealtJump, &alerts})
        lane->GiveWay(board);
    if (energyToast && energyToastHolder)
        KeepEnergyToastClear(board);
}

void WorldOverlayWindow::KeepEnergyToastClear(LabelSpreader& board)
{
    const std::optional<Rect> shown = DrawnScreenRect(energyToast->Object());
    // With nothing drawn, the holder returns to its own place and no room is claimed.
    if (!shown) {
        energyToastNudge.Reset(*energyToastHolder);
        return;
    }
    // The room of its whole hop, about where it stands now.
    const float hop =
        energyToastHolder->LocalToScreen({0, energyToast->bounceAmplitude}).y - energyToastHolder->LocalToScreen({}).y;
    // The amplitude becomes screen units as the difference of two converted points, which cancels
    // the holder's position. The toast may be at the bottom or the top of a hop now, so the room
    // grows both ways: with a hop of 28, a toast at y 100 and 50 high claims 72 to 178.
    energyToastNudge.GiveWay(*energyToastHolder, {shown->x, shown->y - hop, shown->width, shown->height + 2 * hop},
                             board);
}

void WorldOverlayWindow::SpawnDamageDealt(int amount, bool isCrit, CombatTechniques technique,
                                          std::optional<float> defenseResistance)
{
    const Color iconColor = defenseResistance ? ResistanceColor(*defenseResistance) : Colors::White;
    Spawn(LaneOf(technique), viewPrefab,
          {.text = FormatUtils::Format(amount, 0),
           .color = isCrit ? critColor : damageDealtColor,
           .leftIcon = {GetTechniqueIconKey(technique), iconColor},
           .rightIcon = {isCrit ? "Crit" : ""}});
}

void WorldOverlayWindow::SpawnDamageReceived(int amount)
{
    Spawn(received, viewPrefab, {FormatUtils::Format(amount, 0), damageReceivedColor});
}

void WorldOverlayWindow::SpawnHeal(const std::string& text, std::optional<Color> overrideColor,
                                   const std::string& rightIconKey)
{
    // A plain heal ends the run of pickups, as its text is now the newest in the lane.
    // SpawnLootPickup also comes through here, so it must store its total after this call.
    lootPickupToast = {};
    Spawn(heals, viewPrefab, {.text = text, .color = overrideColor.value_or(healColor), .rightIcon = {rightIconKey}});
}

bool WorldOverlayWindow::TrySpawnHealThrottled(float& lastItemTime, const std::string& text)
{
    const float now = Time::Now();
    // Both waits must be over: the caller's own for this item, and the one shared by all throttled
    // heals. A refused call changes neither time, so repeated tries do not prolong the wait.
    if (!IsOpen() || now - lastItemTime < perItemCooldown || now - globalLastThrottledTime < globalCooldown)
        return false;
    SpawnHeal(text, std::nullopt, {});
    lastItemTime = globalLastThrottledTime = now;
    return true;
}

void WorldOverlayWindow::SpawnLootPickup(const Loot::ALootable& loot, std::optional<Color> overrideColor)
{
    const float now = Time::UnscaledNow();
    // The sum is written into a clone, which leaves the caller's record as it was.
    const Loot::LootPtr total = loot.Clone();
    // Pickups merge when the loot matches, the last text has not finished, and the previous pickup
    // is recent enough. The window runs from that previous pickup, not from the first of the run,
    // and is at least 0.01 seconds even if set to zero. Matching pickups of 5, 3 and 2 in quick
    // succession show 5, 8 and 10.
    const bool continuesRun = lootPickupToast.total && lootPickupToast.total->Equals(loot) && heals.Newest() &&
                              now - lootPickupToast.lastTime <= std::max(lootPickupMergeWindow, 0.01f);
    if (continuesRun)
        total->amount += lootPickupToast.total->amount;

    SpawnHeal(FormatUtils::Format(total->amount), overrideColor, Loot::LootExtensions::GetPopupIconKey(&loot));
    // Comes after SpawnHeal, which empties this record; the other way round no run would ever
    // continue.
    lootPickupToast = {total, now};
}

bool WorldOverlayWindow::TrySpawnEnergyFullToast()
{
    const float now = Time::UnscaledNow();
    if (!IsOpen() || now - lastEnergyFullToastTime < energyFullToastCooldown)
        return false;
    // Stamped before the optional toast, so the cooldown also holds where there is no prefab or
    // anchor and just the alert is sent.
    lastEnergyFullToastTime = now;

    if (energyFullViewPrefab && playerScreenAnchor) {
        // The holder is made once and kept. It carries the offset and the nudge, while the toast
        // inside it carries the hop, so the two movements do not overwrite each other.
        if (!energyToastHolder)
            energyToastHolder = RectTransform::Create("EnergyToast", playerScreenAnchor->Object());
        energyToastNudge.Reset(*energyToastHolder);
        energyToastHolder->SetAnchoredPosition(energyFullToastOffset);
        // A toast that is still hopping gives way to the new one, so two never share the holder.
        if (energyToast)
            energyToast->Object().Destroy();
        energyToast = energyFullViewPrefab.Instantiate(&energyToastHolder->Object()).GetOrAdd<EnergyFullToast>();
        // Must precede Play, which takes the current position as the base of the hops.
        energyToast->Rt().SetAnchoredPosition({});
        energyToast->Play();
    }
    std::string message;
    const bool isLocalised = LocalizationUtils::HasLocalization(EnergyFullMessageLocKey, message);
    SpawnAlert(isLocalised ? message : energyFullMessage, energyFullAlertColor);
    return true;
}

void WorldOverlayWindow::SpawnAlert(const std::string& text, Color color, const std::string& leftIconKey)
{
    Spawn(alerts, alertViewPrefab, {.text = text, .color = color, .leftIcon = {leftIconKey}});
}

void WorldOverlayWindow::ShowComboShardRewardPopup(const Loot::ShardsLoot& loot, bool isNewCombo)
{
    if (IsOpen() && viewsRoot)
        comboShardRewardQueue.Show({loot, isNewCombo}, comboShardRewardPopupPrefab, *viewsRoot);
}

std::string WorldOverlayWindow::GetTechniqueIconKey(CombatTechniques technique)
{
    // An empty key hides the icon, so damage without a technique shows the number alone.
    return technique == CombatTechniques::None ? "" : EnumNames<CombatTechniques>::GetName(technique);
}

FloatingTextLane& WorldOverlayWindow::LaneOf(CombatTechniques technique)
{
    switch (technique) {
    case CombatTechniques::Legs:
        return dealtLegs;
    case CombatTechniques::Spin:
        return dealtSpin;
    case CombatTechniques::Jump:
        return dealtJump;
    // Hands and None both land here, so damage without a technique shares the lane of the hands.
    default:
        return dealtHands;
    }
}

Color WorldOverlayWindow::ResistanceColor(float resistance) const
{
    const std::string_view key = Units::EnemyDefense::GetResistanceStyleKey(resistance);
    // These colours are the fallback for a missing style asset or a key that it lacks; keys other
    // than strong and weak take the third.
    const Color builtIn = key == "strong" ? Color{0.8396226f, 0.18614274f, 0.18614274f}
                          : key == "weak" ? Color{0.17850624f, 0.764151f, 0.10453011f}
                                          : Color{0.8584906f, 0.6559935f, 0.1822268f};
    Color styled;
    return TryGetStyleColor(defenseDamageColorStyle.get(), key, styled) ? styled : builtIn;
}

bool WorldOverlayWindow::TryGetStyleColor(const ColorStyleAsset* asset, std::string_view key, Color& color)
{
    const std::optional<Color> found = asset ? asset->Find(key) : std::nullopt;
    // The output is written on failure too, as transparent black, so a caller must test the result
    // before using it.
    color = found.value_or(Color{0, 0, 0, 0});
    return found.has_value();
}

void WorldOverlayWindow::Spawn(FloatingTextLane& lane, const Template& source, const FloatingText& content)
{
    // IsOpen is tested first because Acquire may already hide the oldest text of a full lane to
    // make room.
    WorldFloatingTextView* view = IsOpen() ? lane.Acquire(source) : nullptr;
    if (!view)
        return;
    // Setup must come first: it stops running tweens and resets scale and alpha, which would undo
    // a pop-in or fade begun earlier.
    view->Setup(content);
    // A start scale of 1 or more, or no duration, skips the pop-in, and the text stays at the full
    // size that Setup gave it.
    if (popInStartScale < 1 && popInDuration > 0)
        view->PlayPopIn(popInStartScale, popInDuration, popInOvershoot);
    // Runs alongside the pop-in, so the hold counts from the spawn: a hold of 1 and a fade of 0.5
    // finish the text after 1.5 seconds, which returns it to the pool.
    view->PlayFade(holdDuration, fadeDuration);
    const Vec3 place = view->Object().Position();
    OnTextSpawned.Raise(content, {place.x, place.y});
}

} // namespace Vardello
