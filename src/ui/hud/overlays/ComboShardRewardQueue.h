#pragma once

#include "economy/loot/LootKinds.h"
#include "engine/ui/RectTransform.h"

#include <deque>

namespace Vardello {

class ComboShardRewardPopupView;

struct ComboShardRewardItem {
    Loot::ShardsLoot loot;
    bool isNewCombo = false;
};

/// Plays shard cards one after the other, in order of arrival, on one popup that it makes when first needed.
class ComboShardRewardQueue {
public:
    /// The popup goes under the root, which must not outlive the queue; without a template it builds its own look.
    void Show(const ComboShardRewardItem& item, const Template& popupTemplate, const RectTransform& root);
    /// Hides the card that is playing, and drops those that wait.
    void Stop();
    /// The card on the screen, or null.
    ComboShardRewardPopupView* Playing() const;

private:
    void PlayNext();

    std::deque<ComboShardRewardItem> waiting;
    Ref<ComboShardRewardPopupView> popup;
};

} // namespace Vardello
