#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/ui/StyleAsset.h"

#include <memory>
#include <typeinfo>

namespace Tallomer::StyleComponents {

/// Switches something between named variants. Every failure is logged as an error, and none throws.
class Style : public Engine::Component {
public:
    virtual const std::type_info& ElementType() const = 0;
    virtual std::vector<std::string> StyleNames() const = 0;

    /// An unknown name applies the first variant; a disabled style does nothing. Only with link does a running
    /// reaction come to depend on what the style reads.
    void Apply(std::string_view styleName, bool link = false);
    void Apply(int styleIndex) { ApplyAt(styleIndex); }

protected:
    virtual void ApplyAt(int styleIndex) = 0;
    virtual std::string GetStyleNotExistError(std::string_view styleName) const;
    void LogMissingTarget() const;
    void LogMissingIndex(int styleIndex) const;
};

/// A style that writes one value to one target. AddStyle sets one up.
template <class TTarget, class TValue>
class ValueStyle : public Style {
public:
    using Asset = StyleAsset<TValue>;

    /// The TTarget of the style's own object when empty.
    Engine::Ref<TTarget> target;
    /// Its own variants, which a shared asset replaces.
    Asset variants;
    std::shared_ptr<const Asset> asset;

    const std::type_info& ElementType() const final { return typeid(TValue); }
    std::vector<std::string> StyleNames() const final { return Source().styleNames; }
    /// The value at the position, of the asset when there is one; false outside the values.
    bool TryGetStyleValue(int styleIndex, TValue& value) const
    {
        const std::optional<TValue> found = styleIndex < 0 ? std::nullopt : Source().At(styleIndex);
        if (found)
            value = *found;
        return found.has_value();
    }

private:
    virtual void Write(TTarget& destination, const TValue& value) = 0;

    const Asset& Source() const { return asset ? *asset : variants; }

    TTarget* Target() const
    {
        if constexpr (std::is_same_v<TTarget, Engine::SceneObject>)
            return target ? target.Get() : &Object();
        else
            return target ? target.Get() : Object().template Find<TTarget>();
    }

    void ApplyAt(int styleIndex) final
    {
        TTarget* destination = Target();
        TValue value{};
        if (!destination)
            LogMissingTarget();
        else if (TryGetStyleValue(styleIndex, value))
            Write(*destination, value);
        else
            LogMissingIndex(styleIndex);
    }

    std::string GetStyleNotExistError(std::string_view styleName) const final
    {
        return Style::GetStyleNotExistError(styleName) + (asset ? " (asset: '" + asset->name + "')" : "");
    }
};

/// Styles an object with variants of its own: `AddStyle<ImageColorStyle>(icon, {{"on", Green}, {"off", Gray}})`.
template <class TStyle>
TStyle& AddStyle(Engine::SceneObject& object, const typename TStyle::Asset::Variants& variants)
{
    TStyle& style = object.Add<TStyle>();
    style.variants = {object.Name(), variants};
    return style;
}

/// Styles an object with the variants of a shared asset.
template <class TStyle, class TAsset>
TStyle& AddStyle(Engine::SceneObject& object, std::shared_ptr<TAsset> asset)
{
    TStyle& style = object.Add<TStyle>();
    style.asset = std::move(asset);
    return style;
}

/// A style whose variants each apply a variant to several other styles.
class StyleCompose : public Style {
public:
    struct TargetStyleData {
        Engine::Ref<Style> target;
        std::string style;
    };

    struct StyleData {
        std::string name;
        std::vector<TargetStyleData> styles;
    };

    /// For tools; applying goes by data alone.
    std::vector<Engine::Ref<Style>> children;
    std::vector<StyleData> data;

    const std::type_info& ElementType() const override { return typeid(std::string); }
    std::vector<std::string> StyleNames() const override;

private:
    void ApplyAt(int styleIndex) override;
};

} // namespace Tallomer::StyleComponents

namespace Vardello {
using Tallomer::StyleComponents::AddStyle;
using Tallomer::StyleComponents::Style;
using Tallomer::StyleComponents::StyleCompose;
} // namespace Vardello
