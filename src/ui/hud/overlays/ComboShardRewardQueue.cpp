/*
 * Lines up rewards and plays them one at a time on a single popup. Show adds an item and calls
 * PlayNext, which returns if a card is running; when that card ends, its callback calls PlayNext
 * again, until nothing waits.
 */
#include "ui/hud/overlays/ComboShardRewardQueue.h"

#include "economy/loot/SimLootConfig.h"
#include "ui/hud/overlays/ComboShardRewardPopupView.h"

namespace Vardello {

void ComboShardRewardQueue::Show(const ComboShardRewardItem& item, const Template& popupTemplate,
                                 const RectTransform& root)
{
    if (!popup) {
        SceneObject& object = popupTemplate ? popupTemplate.Instantiate(&root.Object()) : root.Object().AddChild({});
        object.SetName("ComboShardRewardPopup");
        popup = object.GetOrAdd<ComboShardRewardPopupView>();
    }
    waiting.push_back(item);
    PlayNext();
}

void ComboShardRewardQueue::Stop()
{
    waiting.clear();
    if (popup)
        popup->Stop();
}

ComboShardRewardPopupView* ComboShardRewardQueue::Playing() const
{
    return popup && popup->IsPlaying() ? popup.Get() : nullptr;
}

void ComboShardRewardQueue::PlayNext()
{
    if (waiting.empty() || popup->IsPlaying())
        return;
    // Copied, because pop_front destroys the element that a reference would point to.
    const ComboShardRewardItem item = waiting.front();
    waiting.pop_front();
    popup->Play(item.loot, Loot::SimLootConfig::Current(), item.isNewCombo, [this] { PlayNext(); });
}

} // namespace Vardello
