#include "OlderScreens.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace Vardello {

namespace {

/// Seconds between two taps of a round: a player reads what a window shows before he goes on.
constexpr float ReadingSeconds = 1;

struct RoundStep {
    /// What is tapped, and the window that it opens, if any.
    std::string_view tap;
    std::string_view opens;
};

constexpr std::array<RoundStep, 11> Round{{
    {"LegacyMainWindow/Inventory", "LegacyInventoryWindow"},
    {"LegacyInventoryWindow/LegacyItemView", "LegacyItemInfoWindow"},
    {"LegacyItemInfoWindow/Close", {}},
    {"LegacyInventoryWindow/Close", {}},
    {"LegacyMainWindow/Quests", "LegacyQuestsWindow"},
    {"LegacyQuestsWindow/LegacyQuestItemView", {}},
    {"LegacyQuestsWindow/Close", {}},
    {"LegacyMainWindow/Stats", "LegacyUnitStatsWindow"},
    {"LegacyUnitStatsWindow/LegacyUnitStatView/Details", "LegacyStatDetailsWindow"},
    {"LegacyStatDetailsWindow/Close", {}},
    {"LegacyUnitStatsWindow/Close", {}},
}};

} // namespace

void OlderThumb::Tap(std::string_view name) const
{
    SceneObject& element = sight.Get(name);
    Button* button = element.Find<Button>();
    if (!button)
        button = element.FindInChildren<Button>();
    if (!button)
        throw std::runtime_error(fmt::format("'{}' is no button", name));
    button->Click();
}

bool OlderThumb::TapIfShown(std::string_view name) const
{
    if (!Sees(name))
        return false;
    Tap(name);
    return true;
}

bool WindowRounds::Browsing() const
{
    return step < Round.size();
}

void WindowRounds::Play()
{
    if (Time::Now() < nextAt)
        return;
    if (!Browsing()) {
        step = 0;
        return;
    }
    // A step whose element is not there, an item's info with an empty bag, is passed over as a player would.
    const RoundStep& next = Round[step++];
    if (thumb.TapIfShown(next.tap) && !next.opens.empty())
        ++opened;
    nextAt = Time::Now() + (Browsing() ? ReadingSeconds : pause);
}

} // namespace Vardello
