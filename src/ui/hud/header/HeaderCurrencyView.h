#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseView.h"

namespace Vardello::UI::Header {

/// The player's balance of one currency. It follows the wallet whenever it is shown.
class HeaderCurrencyView final : public BaseView {
public:
    Ref<RawImage> icon;
    Ref<Text> amountText;

    /// Takes one from the pool for that currency. It fills the holder, unless the holder's layout sizes it.
    static HeaderCurrencyView& Spawn(const Template& source, const RectTransform& holder, std::string key);

    void SetData(std::string key);
    /// Ignored for any currency but its own.
    void Refresh(const std::string& key);

private:
    void OnEnable() override;

    std::string currencyKey;
};

} // namespace Vardello::UI::Header
