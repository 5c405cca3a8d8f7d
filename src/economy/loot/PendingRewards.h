#pragma once

#include "economy/loot/ALootable.h"
#include "foundation/services/Savable.h"

namespace Vardello {

/// A saved list of loot; entries whose kind cannot be read are left out.
template <>
struct SaveConverter<Loot::LootList> {
    static Json Write(const Loot::LootList& loot);
    static Loot::LootList Read(const Json& json);
};

} // namespace Vardello

namespace Vardello::Loot {

class ILootRewardWindow;

/// The saved queue of rewards that the player has not seen yet: from ads, the inbox, the shop and cheats. It shows them
/// as soon as the reward window is free, and forgets them only once that window has granted them.
class PendingRewards final : public Component {
public:
    static constexpr const char* SaveKey = "pending_rewards";

    /// The start-up hook: makes the one queue of the run.
    static void Bootstrap();

    /// Null records are ignored.
    void Enqueue(const LootPtr& loot);
    void Enqueue(const LootList& loot);
    /// In order of arrival, those on show included.
    const LootList& Queue() const { return queue->Value(); }
    /// Forgets the rewards that it handed to the window, if that has closed. It looks every frame by itself.
    void DropGranted();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnQuit() override { DropGranted(); }

    std::optional<Savable<LootList>> queue;
    /// The window that the queue opened, and how many entries from the front it was handed.
    Ref<ILootRewardWindow> shownIn;
    std::size_t shownCount = 0;
};

} // namespace Vardello::Loot
