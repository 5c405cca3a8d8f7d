/*
 * Instantiates the windows of a game scene and lists them in the controller that manages them. The
 * set common to all game scenes comes first and the scene's own follow, so both the creation order
 * and the controller's list keep the order of the templates. Each template must carry its window
 * component on its root, since that is where it is looked up.
 */
#include "content/scenes/GameWindows.h"

#include "content/ui/BannerLayout.h"
#include "content/ui/ComboWindowLayout.h"
#include "content/ui/DialogueLayout.h"
#include "content/ui/EconomyWindows.h"
#include "content/ui/HeaderViews.h"
#include "content/ui/HudLayout.h"
#include "content/ui/InventoryLayout.h"
#include "content/ui/MinimapLayout.h"
#include "content/ui/PlayWindows.h"
#include "content/ui/QuestLogLayout.h"
#include "content/ui/SettingsLayout.h"
#include "content/ui/ShopLayout.h"
#include "content/ui/TrainingLayout.h"
#include "content/ui/WorldOverlays.h"
#include "foundation/ui/SimWindowsController.h"
#include "ui/hud/windows/PlayCoverGuard.h"

namespace Vardello::Content {

namespace {

/// Each carries its window on its root. They are created in this order.
std::vector<Template> CommonWindows()
{
    return {
        // The main screen.
        HudWindowTemplate(),
        HeaderWindowTemplate(),
        MinimapWindowTemplate(),
        FocusCameraWindowTemplate(),
        DeathWindowTemplate(),
        InventoryWindowTemplate(),
        NotificationWindowTemplate(),
        // Over the world.
        WorldSpawnerWindowTemplate(),
        WorldLootWindowTemplate(),
        WorldUnitHealthBarWindowTemplate(),
        WorldOverlayWindowTemplate(),
        LootRewardWindowTemplate(),
        // Menus.
        ComboWindowTemplate(),
        ShopWindowTemplate(),
        SettingsWindowTemplate(),
        RateUsWindowTemplate(),
        // Quests.
        WorldNpcTalkViewWindowTemplate(),
        QuestsDialogWindowTemplate(),
        QuestWindowTemplate(),
        // Buildings.
        SlotTrainerWindowTemplate(),
        EnergyExchangerWindowTemplate(),
        BedWindowTemplate(),
        VendingMachineWindowTemplate(),
    };
}

} // namespace

// The controller and the cover guard are on the parent before any window is created, so a window
// can find them above it from the start. An empty list of scene windows leaves just the common
// ones.
void AddGameWindows(SceneObject& root, const std::vector<Template>& sceneWindows)
{
    SceneObject& parent = root.AddChild("Windows");
    parent.Add<UI::PlayCoverGuard>();
    auto& controller = parent.Add<SimWindowsController>();
    // The braces hold copies of both lists for the whole loop, so the references into them stay
    // valid. The workshop, for example, gets the 23 common windows and then its own 8.
    for (const std::vector<Template>& list : {CommonWindows(), sceneWindows})
        for (const Template& window : list)
            controller.windows.emplace_back(window.Instantiate(&parent).Get<SimWindowBase>());
}

} // namespace Vardello::Content
