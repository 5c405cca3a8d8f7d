#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseView.h"

namespace Vardello::UI::Header {

/// The player's balance of one currency. It follows the wallet until it is switched off.
class HeaderCurrencyView final : public BaseView {
public:
    Ref<RawImage> icon;
    Ref<Text> amountText;

    void SetData(std::string key);
    /// Ignored for any currency but its own.
    void Refresh(const std::string& key);

private:
    void OnDisable() override;

    std::string currencyKey;
    Scope binding;
};

} // namespace Vardello::UI::Header
