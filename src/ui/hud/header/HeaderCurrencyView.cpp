/*
 * Shows the icon and the wallet's balance for one currency key. SetData stores the key and draws
 * at once; after that the wallet's signal calls Refresh, which drops the other keys.
 */
#include "ui/hud/header/HeaderCurrencyView.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/IconUtils.h"
#include "foundation/ui/PooledViews.h"

namespace Vardello::UI::Header {

HeaderCurrencyView& HeaderCurrencyView::Spawn(const Template& source, const RectTransform& holder, std::string key)
{
    auto& view = SpawnView<HeaderCurrencyView>(source, holder, ViewSize::Stretch());
    view.SetData(std::move(key));
    return view;
}

void HeaderCurrencyView::SetData(std::string key)
{
    currencyKey = std::move(key);
    Refresh(currencyKey);
}

void HeaderCurrencyView::Refresh(const std::string& key)
{
    if (key != currencyKey)
        return;
    RawImageExtensions::ApplyIconByKey(*icon, key);
    amountText->SetText(FormatUtils::Format(Service<PlayerController>::Require().wallet->Get(key)));
}

void HeaderCurrencyView::OnEnable()
{
    Service<PlayerController>::Require().wallet->OnChanged.Subscribe(WhileEnabled(),
                                                                     [this](const std::string& key) { Refresh(key); });
    // Before the first SetData there is no key to draw. Later the key outlasts a disable, so
    // enabling again catches up with changes missed meanwhile.
    if (!currencyKey.empty())
        Refresh(currencyKey);
}

} // namespace Vardello::UI::Header
