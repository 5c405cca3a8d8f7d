/*
 * Offers joker shards for the gap in a combo's upgrade cost. Refresh and OnConvert each build a
 * new Conversion from the wallet, so neither acts on figures left over from the other. A completed
 * trade changes the wallet, whose OnChanged signal redraws the window while it is open.
 */
#include "ui/hud/combos/JokerShardsWindow.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/ComboRarityExtensions.h"
#include "economy/wallet/CurrenciesModel.h"

namespace Vardello::UI::Combos {

namespace {

/// The trade for one combo as the wallet stands, in whole shards.
struct Conversion {
    // Members are initialised in the order of their declaration, so the wallet and both keys must
    // stay declared above the counts that read them. With a cost of 50 and 30 shards owned,
    // missing is 20; with 60 owned it is 0, not -10.
    explicit Conversion(const Combat::RuntimeCombo& combo)
        : shardKey(CurrencyNames::GetShardKey(combo.Key())),
          jokerKey(CurrencyNames::GetJokerKey(ComboRarityExtensions::ToCurrencyRarity(combo.def->Rarity()))),
          jokers(TruncateToInt(wallet.Get(jokerKey))),
          missing(std::max(0, TruncateToInt(combo.UpgradeCost().Get(shardKey)) - TruncateToInt(wallet.Get(shardKey))))
    {
    }

    // A gap is filled whole or not at all: with 20 missing, 15 jokers are not enough.
    bool IsPossible() const { return missing > 0 && jokers >= missing; }

    CurrenciesModel& wallet = *Service<PlayerController>::Require().wallet;
    std::string shardKey;
    std::string jokerKey;
    int jokers;
    int missing;
};

} // namespace

void JokerShardsWindow::OnCreate()
{
    SimWindowBase::OnCreate();
    closeButton->OnClick.Subscribe(*this, [this] { Close(); });
    convertButton->OnClick.Subscribe(*this, &JokerShardsWindow::OnConvert);
}

void JokerShardsWindow::OnOpen()
{
    Service<PlayerController>::Require().wallet->OnChanged.Subscribe(WhileOpen(), [this] { Refresh(); });
    Refresh();
}

void JokerShardsWindow::SetData(Combat::RuntimeCombo& combo)
{
    targetCombo = combo;
    Refresh();
}

void JokerShardsWindow::Refresh()
{
    if (!targetCombo)
        return;
    const Conversion trade(*targetCombo);
    const bool isFull = trade.missing == 0;
    titleText->SetText(isFull ? titleFull : titleDefault);

    // A cap of zero or less counts as none, and the stock itself then serves as the amount.
    const int cap = trade.wallet.GetFull(trade.jokerKey).maxAmount;
    const Cost stock = Cost::Single(trade.jokerKey, cap > 0 ? cap : trade.jokers);
    jokerText->SetText(stock.ToFormattedString(jokerCostFormat, &trade.wallet));
    jokerText->Object().SetActive(!isFull);
    arrowObject->SetActive(!isFull);
    comboShardText->SetText(targetCombo->UpgradeCost().ToProgressString(trade.wallet));

    fullHintText->SetText("Shards are full, upgrade available");
    fullHintText->Object().SetActive(isFull);
    convertButton->Object().SetActive(!isFull);
    convertButton->SetInteractable(trade.IsPossible());
    convertButtonText->SetText(std::to_string(trade.missing));
}

void JokerShardsWindow::OnConvert()
{
    if (!targetCombo)
        return;
    const Conversion trade(*targetCombo);
    // Spend comes first and decides, so shards are added only once the jokers are paid.
    if (trade.IsPossible() && trade.wallet.Spend(trade.jokerKey, trade.missing))
        trade.wallet.Add(trade.shardKey, trade.missing);
}

} // namespace Vardello::UI::Combos
