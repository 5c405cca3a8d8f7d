#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Tallomer::StyleComponents {

/// Named values in order: the variants of one visual property. Styles share one through a std::shared_ptr.
template <class TValue>
struct StyleAsset {
    using Variants = std::vector<std::pair<std::string, TValue>>;

    StyleAsset() = default;
    StyleAsset(std::string name, const Variants& variants) : name(std::move(name))
    {
        for (const auto& [styleName, value] : variants) {
            styleNames.push_back(styleName);
            styleValues.push_back(value);
        }
    }

    /// Nothing for a position without a value.
    std::optional<TValue> At(std::size_t index) const
    {
        return index < styleValues.size() ? std::optional<TValue>(styleValues[index]) : std::nullopt;
    }

    /// The value beside the first such name, or nothing.
    std::optional<TValue> Find(std::string_view styleName) const
    {
        const auto match = std::find(styleNames.begin(), styleNames.end(), styleName);
        return match == styleNames.end() ? std::nullopt : At(match - styleNames.begin());
    }

    /// For error messages.
    std::string name;
    std::vector<std::string> styleNames;
    std::vector<TValue> styleValues;
};

namespace StyleAssets {
using BoolStyleAsset = StyleAsset<bool>;
using ColorStyleAsset = StyleAsset<Engine::Color>;
using SpriteStyleAsset = StyleAsset<Engine::Sprite>;
using TextStyleAsset = StyleAsset<std::string>;
using Vector2StyleAsset = StyleAsset<Engine::Vec2>;
} // namespace StyleAssets

} // namespace Tallomer::StyleComponents

namespace Vardello {
using namespace Tallomer::StyleComponents::StyleAssets;
}
