#pragma once

#include "economy/shop/ShopItemDef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseView.h"
#include "foundation/ui/LayoutGroupDrivenSize.h"
#include "foundation/ui/Style.h"

namespace Vardello::UI::Shop {

// Inside UI this namespace hides the catalogue's one of the same name, so it offers its names too.
using namespace Vardello::Shop;

/// One entry of the shop. What it sells goes to the queue of pending rewards.
class ShopItemViewBase : public GridItemView<std::shared_ptr<ShopItemDef>> {
public:
    static constexpr const char* NotEnoughGemsLocKey = "SHOP_NOT_ENOUGH_GEMS";

    Ref<Image> icon;
    Ref<Button> actionButton;
    Ref<Text> amountText;
    Ref<Text> priceText;
    /// Has a variant per section key.
    Ref<Style> backgroundSpriteStyle;

    /// An amount as the shop writes it, with thousands suffixes.
    static std::string FormatRewardAmount(double amount);
    /// The gems icon, then the price.
    static void SetGemsPrice(Text& text, double price);
    static void SetPriceTextOnly(Text& text, std::string_view value) { text.SetText(value); }

protected:
    virtual bool CanBuy() const = 0;
    virtual void Buy() = 0;
    virtual std::string GetAmountText() const = 0;
    virtual std::string GetPriceText() const = 0;
    /// The text key of what a player is told on a tap that CanBuy refuses.
    virtual const char* RefusalLocKey() const { return NotEnoughGemsLocKey; }
    virtual const char* BackgroundStyle() const { return ShopSectionNames::CURRENCIES; }
    virtual void UpdateVisual();

    bool IsBound() const { return def != nullptr; }

    /// Throws when the view is bound to another kind of entry.
    template <class Kind>
    const Kind& Def() const
    {
        return dynamic_cast<const Kind&>(*def);
    }

private:
    void OnBind(const std::shared_ptr<ShopItemDef>& record) final;
    void OnUnbind() final;

    /// Any currency may change what can be bought.
    void OnWalletChanged() { UpdateVisual(); }
    void HandleClick();

    std::shared_ptr<ShopItemDef> def;
    Scope binding;
};

/// A pack of a currency, for gems.
class ShopCurrencyItemView final : public ShopItemViewBase {
    bool CanBuy() const override;
    void Buy() override;
    std::string GetAmountText() const override;
    std::string GetPriceText() const override;
};

/// The daily reward, or the time until the next one.
class ShopFreeItemView final : public ShopItemViewBase {
public:
    Ref<SceneObject> notifyView;

private:
    void OnUpdate() override;

    bool CanBuy() const override;
    void Buy() override;
    std::string GetAmountText() const override;
    std::string GetPriceText() const override;
    const char* RefusalLocKey() const override { return "SHOP_GIFT_NOT_READY"; }
    void UpdateVisual() override;
};

/// A pack of a stat's experience, for gems or free. One that holds nothing is not sold.
class ShopStatItemView final : public ShopItemViewBase {
    bool CanBuy() const override;
    void Buy() override;
    std::string GetAmountText() const override;
    std::string GetPriceText() const override;
    const char* RefusalLocKey() const override;
    const char* BackgroundStyle() const override;
};

/// The entries of one tab, under a title.
class ShopSectionView final : public BaseView {
public:
    Ref<Text> titleText;
    /// A grid, whose cells take the size of the entries' template.
    Ref<RectTransform> itemsContainer;
    Ref<LayoutGroupDrivenSize> layoutDriver;

    /// The key of its title, which is also its tab's.
    const std::string& SectionKey() const { return sectionKey; }
    /// The section has its new size when this returns.
    void Bind(const ShopSectionData& data);
    void Unbind() { ClearItems(); }
    /// Gives the entries back to the pool.
    void ClearItems();

private:
    std::string sectionKey;
    std::vector<Ref<ShopItemViewBase>> spawnedItems;
};

class ShopTabButton final : public BaseView {
public:
    Ref<Button> button;
    Ref<Text> label;
    /// Has the variants "selected" and "unselected".
    Ref<Style> backgroundSpriteStyle;

    void Bind(std::string_view labelText) { label->SetText(labelText); }
    void SetSelected(bool selected) { backgroundSpriteStyle->Apply(selected ? "selected" : "unselected"); }
};

} // namespace Vardello::UI::Shop
