#pragma once

#include "economy/loot/ALootable.h"
#include "foundation/ui/BaseView.h"
#include "foundation/ui/Style.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Vardello {

/// Shows the style's object, in the variant named after the combo's rarity, for shards; hides it for other loot.
/// Does nothing without a style.
void ShowRarityBackground(Style* style, const Loot::ALootable& loot);

/// One stack of the loot that an enemy will drop.
class EnemyLootPreviewItemView final : public BaseView {
public:
    Ref<Image> icon;
    Ref<Text> amountText;
    Ref<Style> rarityBackgroundStyle;

    void Bind(const Loot::ALootable& loot);
};

} // namespace Vardello
