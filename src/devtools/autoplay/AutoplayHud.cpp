/*
 * Draws a developer panel with the bot's status, a speed button and the tail of its journal.
 * Everything is read from the AutoplayController instance on each draw, so the panel itself holds
 * only layout settings. Draw dereferences that instance without a check and so needs IsShown to
 * have found one first.
 */
#include "devtools/autoplay/AutoplayHud.h"

#include "combat/units/PlayerController.h"
#include "devtools/autoplay/AutoplayController.h"
#include "devtools/gui/Gui.h"
#include "engine/core/Strings.h"

namespace Vardello::Autoplay {

namespace {

constexpr Gui::TextStyle LabelStyle{11, Colors::White};
constexpr Color BoxColor{0, 0, 0, 0.78f};

void DrawStatus(const AutoplayController& bot)
{
    const std::optional<Vec3> goal = bot.GetCurrentTargetPos();
    // The separator is part of the number's pattern, so without a goal or a player the label
    // simply ends after the phase.
    const std::string distance =
        goal && bot.player ? FormatNumber(XZDistance(*goal, bot.player->Position()), " · 0 m") : "";
    Gui::Label(fmt::format("<b>Autoplay</b> · {}{}", bot.PhaseLabel(), distance), LabelStyle);
    Gui::Label(fmt::format("kills {} · deaths {} · spins {} · stuck {}", bot.totalKills, bot.totalDeaths,
                           bot.totalSpins, bot.stuckCount),
               LabelStyle);
}

} // namespace

std::string_view AutoplayHud::CategoryColor(std::string_view category)
{
    constexpr std::pair<std::string_view, std::string_view> colors[] = {
        {"goTrain", "#9ff"},    {"train_done", "#9ff"}, {"target", "#9cf"}, {"target_boss", "#ffd54f"},
        {"boss_retry", "#f96"}, {"boss_kill", "#fd4"},  {"death", "#f66"},  {"ban", "#f66"},
        {"revive", "#6f6"},     {"heal", "#6f6"},       {"idle", "#aaa"},   {"stuck", "#fa8"}};
    // Names must match exactly; a category missing from the table, such as "farm_stall", gets the
    // fallback below.
    for (const auto& [name, color] : colors)
        if (name == category)
            return color;
    return "#ccc";
}

bool AutoplayHud::IsShown() const
{
    const AutoplayController* bot = AutoplayController::Instance();
    return bot && bot->running;
}

void AutoplayHud::Draw()
{
    AutoplayController& bot = *AutoplayController::Instance();
    Gui::Panel("Autoplay", {.rect = rect, .background = BoxColor}, [&] {
        DrawStatus(bot);
        if (Gui::Button("speed × " + FormatNumber(bot.SpeedInForce(), "0.#")))
            bot.ToggleSpeed();
        const auto& entries = bot.journal.Entries();
        // With fewer entries than journalLines the unsigned subtraction wraps, and the conversion
        // to int makes it negative: 4 entries and 10 lines give -6, which max raises to 0, so
        // nothing is dropped. With 25 entries the first 15 are.
        for (const LogEntry& entry : entries | std::views::drop(std::max<int>(0, entries.size() - journalLines)))
            Gui::Label(fmt::format("{}s <color={}>{}</color> {}", FormatNumber(entry.t, "0"),
                                   CategoryColor(entry.category), entry.category, entry.msg),
                       LabelStyle);
    });
}

} // namespace Vardello::Autoplay
