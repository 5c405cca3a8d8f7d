#include "ui/hud/header/HeaderCurrencyView.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/IconUtils.h"

namespace Vardello::UI::Header {

void HeaderCurrencyView::SetData(std::string key)
{
    currencyKey = std::move(key);
    binding.Reset();
    Service<PlayerController>::Require().wallet->OnChanged.Subscribe(
        binding, [this](const std::string& changed) { Refresh(changed); });
    Refresh(currencyKey);
}

void HeaderCurrencyView::Refresh(const std::string& key)
{
    if (key != currencyKey)
        return;
    RawImageExtensions::ApplyIconByKey(*icon, key);
    amountText->SetText(FormatUtils::Format(Service<PlayerController>::Require().wallet->Get(key)));
}

void HeaderCurrencyView::OnDisable()
{
    // A view that only goes dark with its hidden window is still in use, and must be right when that comes back.
    if (Object().IsActiveSelf())
        return;
    binding.Reset();
    currencyKey.clear();
}

} // namespace Vardello::UI::Header
