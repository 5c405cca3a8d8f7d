#pragma once

#include "engine/ui/Image.h"
#include "foundation/ui/BaseView.h"

namespace Vardello::UI::Tier {

/// One pip of a TierView.
class TierElementView final : public BaseView {
public:
    Ref<Image> image;

    void SetIcon(Sprite sprite) { image->SetSprite(std::move(sprite)); }
};

/// A stretch of a long track, with pips of its own.
struct TierGroup {
    int tiersPerGroup = 0;
    Sprite activeSprite;
    Sprite inactiveSprite;
};

/// A row of pips: those reached, then those to come. With groups it draws only the group of the last one reached.
class TierView final : public Component {
public:
    /// Each root carries a TierElementView.
    Template activePrefab;
    Template inactivePrefab;
    Ref<RectTransform> holder;
    bool useGroups = false;
    std::vector<TierGroup> tierGroups;

    void Setup(int activeCount, int inactiveCount) { Draw(activeCount, inactiveCount, std::nullopt); }
    /// Any size but a fixed one is an error, and changes nothing.
    void Setup(int activeCount, int inactiveCount, ViewSize viewSize);
    /// Returns every pip to the pool.
    void Cleanup();
    /// The last group for a tier beyond them all.
    int GetGroupIndex(int tierIndex) const;

private:
    void OnDestroy() override { Cleanup(); }

    void Draw(int activeCount, int inactiveCount, std::optional<ViewSize> size);
    /// Without a sprite, a pip keeps the one that it has.
    void SpawnPips(const Template& source, int count, std::optional<ViewSize> size, const Sprite* sprite = nullptr);

    std::vector<Ref<TierElementView>> spawnedElements;
};

} // namespace Vardello::UI::Tier
