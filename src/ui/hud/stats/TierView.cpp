/*
 * Draws a row of pips from pooled views: each Draw releases the old ones, then spawns the active
 * pips before the inactive ones under the holder. With groups in use, it finds the group of the
 * last tier reached and draws only that stretch, with the group's own sprites.
 */
#include "ui/hud/stats/TierView.h"

#include "foundation/services/EnumNames.h"
#include "foundation/ui/PooledViews.h"

namespace Vardello::UI::Tier {

void TierView::Setup(int activeCount, int inactiveCount, ViewSize viewSize)
{
    if (viewSize.mode == ViewSizeMode::Fixed)
        Draw(activeCount, inactiveCount, viewSize);
    else
        Log::Error("[TierView] Setup with ViewSize supports only Fixed mode, received: {}",
                   EnumNames<ViewSizeMode>::GetName(viewSize.mode));
}

void TierView::Cleanup()
{
    ReleaseViews(spawnedElements);
}

int TierView::GetGroupIndex(int tierIndex) const
{
    const int last = static_cast<int>(tierGroups.size()) - 1;
    int end = 0;
    // The last group is not tested, which makes it the catch-all: with two groups of 5, index 4
    // gives group 0, while 5 and 12 give group 1.
    for (int group = 0; group < last; ++group) {
        end += tierGroups[group].tiersPerGroup;
        if (tierIndex < end)
            return group;
    }
    return last;
}

void TierView::Draw(int activeCount, int inactiveCount, std::optional<ViewSize> size)
{
    Cleanup();
    if (!useGroups || tierGroups.empty()) {
        SpawnPips(activePrefab, activeCount, size);
        SpawnPips(inactivePrefab, inactiveCount, size);
        return;
    }

    // Turns the count into the index of the last tier reached, so 5 active tiers still show a full
    // first group of 5. The max keeps index 0 when none is active.
    const int groupIndex = GetGroupIndex(std::max(activeCount - 1, 0));
    const TierGroup& group = tierGroups[groupIndex];
    int before = 0;
    for (int earlier = 0; earlier < groupIndex; ++earlier)
        before += tierGroups[earlier].tiersPerGroup;

    // With groups of 5, 7 active and 2 inactive tiers, before is 5 and shown is 4: 2 active pips,
    // then 2 inactive ones.
    const int shown = std::min(group.tiersPerGroup, activeCount + inactiveCount - before);
    const int activeHere = activeCount - before;
    SpawnPips(activePrefab, activeHere, size, &group.activeSprite);
    SpawnPips(inactivePrefab, shown - activeHere, size, &group.inactiveSprite);
}

void TierView::SpawnPips(const Template& source, int count, std::optional<ViewSize> size, const Sprite* sprite)
{
    for (int i = 0; i < count; ++i) {
        auto& pip = SpawnView<TierElementView>(source, *holder);
        if (size)
            pip.SetSize(*size);
        if (sprite)
            pip.SetIcon(*sprite);
        spawnedElements.emplace_back(pip);
    }
}

} // namespace Vardello::UI::Tier
