/*
 * Draws the shop's entries and carries out their purchases. The base view binds an entry, listens
 * to its button and the wallet, and leaves price, amount, permission and purchase to the
 * subclasses. Currency and stat packs pay through Purchase, which queues the reward, while the
 * free entry leaves both its cooldown and its reward to ShopWindow. A section picks a template for
 * each entry and must finish its layout within Bind, because the shelf measures it afterwards.
 */
#include "ui/screens/shop/ShopViews.h"

#include "combat/units/PlayerController.h"
#include "economy/loot/LootKinds.h"
#include "economy/loot/PendingRewards.h"
#include "economy/shop/ShopBalance.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/services/EnumNames.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/IconUtils.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/ui/PooledViews.h"
#include "ui/screens/notifications/NotificationWindow.h"
#include "ui/screens/shop/ShopWindow.h"
#include "world/sound/SoundManager.h"
#include "world/sound/SoundNames.h"

namespace Vardello::UI::Shop {

namespace {

CurrenciesModel& Wallet()
{
    return *Service<PlayerController>::Require().wallet;
}

std::string GemsPriceText(double price)
{
    return fmt::format("<voffset=-0.2em><size=1.5em><sprite name=gems></size></voffset><voffset=0.2em> {}</voffset>",
                       FormatUtils::Format(price));
}

/// Takes the gems only if the reward can be queued.
void Purchase(double gems, const Loot::LootPtr& reward)
{
    Loot::PendingRewards* queue = Service<Loot::PendingRewards>::Get();
    // The order of the tests matters: without a queue the wallet isn't touched, and a price of 0,
    // which a free pack passes, skips it too. The reward is queued only after Spend has agreed.
    if (queue && (gems <= 0 || Wallet().Spend(CurrencyNames::GEMS, gems)))
        queue->Enqueue(reward);
}

} // namespace

void ShopItemViewBase::OnBind(const std::shared_ptr<ShopItemDef>& record)
{
    // Set before anything else, since the style, the texts and CanBuy of the subclasses read the
    // entry through Def.
    def = record;
    RawImageExtensions::ApplyIconByKey(*icon, def->iconKey);
    backgroundSpriteStyle->Apply(BackgroundStyle());

    // Drops the handlers of an earlier binding, so that one click can't buy twice after a second
    // Bind.
    binding.Reset();
    actionButton->OnClick.Subscribe(binding, [this] { HandleClick(); });
    actionButton->OnRefusedClick.Subscribe(binding, [this] { Notifications::Notify(RefusalLocKey()); });
    Wallet().OnChanged.Subscribe(binding, [this] { OnWalletChanged(); });
    UpdateVisual();
}

std::string ShopItemViewBase::FormatRewardAmount(double amount)
{
    return FormatUtils::Format(amount, -1);
}

void ShopItemViewBase::SetGemsPrice(Text& text, double price)
{
    text.SetText(GemsPriceText(price));
}

void ShopItemViewBase::OnUnbind()
{
    // The handlers go before the entry does, because they reach it through Def, which dereferences
    // it.
    binding.Reset();
    def.reset();
}

void ShopItemViewBase::UpdateVisual()
{
    amountText->SetText(GetAmountText());
    SetPriceTextOnly(*priceText, GetPriceText());
    actionButton->SetInteractable(CanBuy());
}

void ShopItemViewBase::HandleClick()
{
    // Asked again at the click, as the button only shows what held at the last redraw.
    if (!CanBuy())
        return;
    Sound::PlayOneShot(Sound::SoundNames::UI_CLICK_PURCHASE);
    Buy();
    // A free pack spends no gems, so no wallet change would bring this redraw about.
    UpdateVisual();
}

bool ShopCurrencyItemView::CanBuy() const
{
    return Wallet().CanSpend(CurrencyNames::GEMS, Def<CurrencyShopItemDef>().gemsPrice);
}

void ShopCurrencyItemView::Buy()
{
    const auto& pack = Def<CurrencyShopItemDef>();
    Purchase(pack.gemsPrice, std::make_shared<Loot::CurrencyLoot>(pack.rewardKey, pack.rewardAmount));
}

std::string ShopCurrencyItemView::GetAmountText() const
{
    return FormatRewardAmount(Def<CurrencyShopItemDef>().rewardAmount);
}

std::string ShopCurrencyItemView::GetPriceText() const
{
    return GemsPriceText(Def<CurrencyShopItemDef>().gemsPrice);
}

void ShopFreeItemView::OnUpdate()
{
    // The cooldown runs out without any event, so text, button and badge are worked out anew at
    // each update. A view without an entry is left alone.
    if (IsBound())
        UpdateVisual();
}

bool ShopFreeItemView::CanBuy() const
{
    return Service<ShopWindow>::Require().CanCollectFree();
}

void ShopFreeItemView::Buy()
{
    // TryCollectFree checks the cooldown and the queue for itself and starts the next wait, so
    // nothing is spent or queued here.
    Service<ShopWindow>::Require().TryCollectFree();
}

std::string ShopFreeItemView::GetAmountText() const
{
    const Cost reward = Balance::ShopBalance::GetFreeReward();
    // A reward without items has no front element to read, so it shows a blank amount.
    return reward.Items().empty() ? "" : FormatRewardAmount(reward.Items().front().amount);
}

std::string ShopFreeItemView::GetPriceText() const
{
    if (CanBuy())
        return LocalizationUtils::Localize("SHOP_COLLECT");
    // Fractions of a second are cut off: 59.9 seconds left are shown as 59.
    return FormatUtils::TimeString(TruncateToInt(Service<ShopWindow>::Require().FreeRemaining().TotalSeconds()));
}

void ShopFreeItemView::UpdateVisual()
{
    ShopItemViewBase::UpdateVisual();
    notifyView->SetActive(CanBuy());
}

bool ShopStatItemView::CanBuy() const
{
    const auto& pack = Def<StatShopItemDef>();
    // The amount is tested first, so an empty pack is refused even when it is free. Only then does
    // the price matter, and a free pack ignores its gemsPrice.
    return pack.resolvedAmount > 0 && (pack.isFree || Wallet().CanSpend(CurrencyNames::GEMS, pack.gemsPrice));
}

void ShopStatItemView::Buy()
{
    const auto& pack = Def<StatShopItemDef>();
    // The pack names its stat by text, while the loot needs the enum value. Purchase runs only on
    // a match, so an unknown key costs no gems and just leaves a warning.
    for (const auto& [name, statType] : EnumNames<Vardello::Stats::MainStatType>::Values())
        if (name == pack.statKey)
            return Purchase(pack.isFree ? 0 : pack.gemsPrice,
                            std::make_shared<Loot::StatLoot>(statType, pack.resolvedAmount));
    Log::Warning("[ShopStatItemView] Unknown StatKey '{}'", pack.statKey);
}

std::string ShopStatItemView::GetAmountText() const
{
    const double amount = Def<StatShopItemDef>().resolvedAmount;
    return amount > 0 ? FormatRewardAmount(amount) : "—";
}

const char* ShopStatItemView::RefusalLocKey() const
{
    // Follows the order of CanBuy: an amount of 0 is reported as an empty pack, however many gems
    // the player has.
    return Def<StatShopItemDef>().resolvedAmount > 0 ? NotEnoughGemsLocKey : "SHOP_PACK_EMPTY";
}

std::string ShopStatItemView::GetPriceText() const
{
    const auto& pack = Def<StatShopItemDef>();
    return pack.isFree ? "FREE" : GemsPriceText(pack.gemsPrice);
}

const char* ShopStatItemView::BackgroundStyle() const
{
    return Def<StatShopItemDef>().statKey == "HP" ? ShopSectionNames::STATS_HP : ShopSectionNames::STATS;
}

void ShopSectionView::Bind(const ShopSectionData& data)
{
    sectionKey = data.titleLocKey;
    titleText->SetText(LocalizationUtils::Localize(sectionKey));
    // Returns the entries of an earlier Bind, which would otherwise stay in the grid beside the
    // new ones. The section key survives this, as only the entries are cleared.
    Unbind();

    for (const std::shared_ptr<ShopItemDef>& item : data.items) {
        // A free entry falls back to the default template when the tab has no free one. The chosen
        // view must suit the kind of entry, or its Def throws.
        const bool isFree = dynamic_cast<const FreeItemDef*>(item.get()) && data.freeItemPrefab;
        const Template& source = isFree ? data.freeItemPrefab : data.defaultItemPrefab;
        if (!source)
            continue;
        auto& view = SpawnView<ShopItemViewBase>(source, *itemsContainer);
        // The grid has one cell size for all its entries, so the view spawned last decides it.
        itemsContainer->Object().Get<GridLayoutGroup>().cellSize = view.SizeDelta();
        view.Bind(item);
        spawnedItems.emplace_back(view);
    }
    // The shelf copies this section's size to its spacers, so the size can't be left for a later
    // layout pass.
    layoutDriver->Refresh();
}

void ShopSectionView::ClearItems()
{
    UnbindAndReleaseViews(spawnedItems);
}

} // namespace Vardello::UI::Shop
