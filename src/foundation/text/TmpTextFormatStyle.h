#pragma once

#include "foundation/Prelude.h"
#include "foundation/ui/StyleAsset.h"

#include <memory>

namespace Engine {
class Text;
}

namespace Vardello::Utils {

/// Shows a value in the format that an asset holds under a key, such as "+{0}%".
class TmpTextFormatStyle : public Component {
public:
    explicit TmpTextFormatStyle(std::shared_ptr<const TextStyleAsset> asset = nullptr) : asset(std::move(asset)) {}

    /// The text of its own object when empty.
    Ref<Text> target;
    std::shared_ptr<const TextStyleAsset> asset;

    /// The value alone for an unknown key.
    std::string Format(std::string_view key, std::string_view formattedValue) const;
    void Apply(std::string_view key, std::string_view formattedValue) { SetText(Format(key, formattedValue)); }
    void SetText(std::string_view text);
};

/// Format, for a view that holds only the asset, which may be missing.
std::string FormatWithStyle(const TextStyleAsset* asset, std::string_view key, std::string_view formattedValue);

} // namespace Vardello::Utils

namespace Vardello {
using Utils::FormatWithStyle;
using Utils::TmpTextFormatStyle;
} // namespace Vardello
