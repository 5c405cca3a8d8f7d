#include "content/legacy/ui/LegacyCampTimers.h"

#include "content/legacy/ui/LegacyMainWindowLayout.h"

#include "content/ui/kit/Kit.h"
#include "legacy/ui/world/WorldPointLabel.h"
#include "legacy/units/spawners/Spawner.h"

namespace Vardello::Content::Legacy {

using namespace Kit;

namespace {

/// Just over the ground in the middle of the ring, which it speaks of.
constexpr Vec3 TimerOffset{0, 0.3f, 0};

void AddCampTimer(Node screen, ::Content::Scripts::Spawners::Spawner& camp,
                  const std::vector<Ref<RectTransform>>& hudPanels)
{
    Node holder = AddNode(screen, "CampTimer").At(Align::MiddleCenter);
    auto& label = holder.Add<::Content::Scripts::UI::Helpers::New::WorldPointLabel>();
    Node pill = AddImage(holder, "Timer", Looks::Glass(30)).AsRow(Space::Tight).Pad(Space::Gap, Space::Tight);
    AddIcon(pill, "ui_clock", 52);
    Node text = AddLabel(pill, {}, Type::Outlined(40)).Named("Countdown");
    label.target = camp.Object();
    label.offset = TimerOffset;
    label.text = text;
    label.screen = screen;
    label.content = pill;
    label.rules.keepClearOf = hudPanels;
    // The player who has just emptied the ring stands in its middle, where the countdown would cover him.
    label.rules.keepOffFigure = LegacyPlayerFigure;
    camp.timerText = text;
}

} // namespace

void AddLegacyCampTimers(SceneObject& parent, SceneObject& level, const std::vector<Ref<RectTransform>>& hudPanels)
{
    SceneObject& root = parent.AddChild("LegacyCampTimers");
    Node screen = MakeScreen(root, Order::WorldOverlay + 10);
    root.Get<Canvas>().receivesPointers = false;
    for (auto* camp : level.FindAllInChildren<::Content::Scripts::Spawners::Spawner>(Inactive::Include))
        AddCampTimer(screen, *camp, hudPanels);
}

} // namespace Vardello::Content::Legacy
