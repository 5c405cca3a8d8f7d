/*
 * Turns the controller's counters, phase times, bans and journal into a Markdown report and stores
 * it as a file. Each section has a helper that returns its body as text; BuildReportMarkdown joins
 * them under headings, and WriteReportToDisk saves whatever text it is handed. The totals come
 * from running counters, while the tables of deaths and events are counted from the journal, which
 * keeps 512 entries, so in a long run they can show less than the totals.
 */
#include "devtools/autoplay/AutoplayReport.h"

#include "combat/units/PlayerController.h"
#include "devtools/LocalTime.h"
#include "devtools/autoplay/AutoplayController.h"
#include "devtools/autoplay/Loadout.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/EnumNames.h"

namespace Vardello::Autoplay {

namespace {

using Tally = std::map<std::string, int>;

/// The header, and a row for each key, the most frequent first.
std::string CountTable(std::string table, const Tally& tally)
{
    // The map hands over its rows in key order and the stable sort keeps that order among equal
    // counts: death 3, heal 3 and target 7 come out as target, death, heal.
    std::vector<std::pair<std::string, int>> rows(tally.begin(), tally.end());
    std::ranges::stable_sort(rows, std::greater(), &std::pair<std::string, int>::second);
    // The rule has two columns, so the header passed in must have two as well.
    table += "\n|---|---|\n";
    for (const auto& [key, count] : rows)
        table += fmt::format("| {} | {} |\n", key, count);
    return table;
}

std::string Heading(const AutoplayController& bot)
{
    const float uptime = bot.journal.Uptime();
    return fmt::format("# Autoplay Report\n\n- generated: **{:%Y-%m-%d %H:%M:%S}**\n- scene: **{}**\n"
                       "- uptime: **{}s** ({} min)\n- time-scale: ×{}\n",
                       LocalNow(), Scenes::CurrentName(), FormatNumber(uptime, "0"), FormatNumber(uptime / 60, "0.0"),
                       FormatNumber(bot.SpeedInForce(), "0.#"));
}

std::string Totals(const AutoplayController& bot)
{
    // 30 kills in 90 s are 1.5 minutes and 20.0 kills a minute. The test below avoids a division
    // by zero when no time has passed yet.
    const float minutes = bot.journal.Uptime() / 60;
    return fmt::format(
        "| Metric | Value |\n|---|---|\n| kills | {} |\n| deaths | {} |\n| spins | {} |\n| stuck | {} |\n"
        "| kills/min | {} |\n",
        bot.totalKills, bot.totalDeaths, bot.totalSpins, bot.stuckCount,
        FormatNumber(minutes > 0 ? static_cast<float>(bot.totalKills) / minutes : 0, "0.0"));
}

std::string PhaseTimes(const AutoplayController& bot)
{
    const float uptime = bot.journal.Uptime();
    std::string table = "| Phase | Seconds | % |\n|---|---|---|\n";
    // Phases under a tenth of a second are left out, so the shares need not add up to the whole.
    // The share is passed as a fraction: 45 s of 180 s is 0.25.
    for (const auto& [phase, seconds] : bot.phaseTime)
        if (seconds >= 0.1f)
            table += fmt::format("| {} | {} | {} |\n", EnumNames<AutoplayController::Phase>::GetName(phase),
                                 FormatNumber(seconds, "0.0"), FormatNumber(uptime > 0 ? seconds / uptime : 0, "0.#%"));
    return table;
}

std::string Snapshot(const PlayerController* player)
{
    // Without a player the section keeps its heading and has an empty body.
    if (!player)
        return {};
    return fmt::format("- pos: ({}, {})\n- hp: {}/{}\n- energy: {}\n- dps est: {}\n",
                       FormatNumber(player->Position().x, "0.#"), FormatNumber(player->Position().z, "0.#"),
                       FormatNumber(player->Hp(), "0"), FormatNumber(player->hpMax.Value(), "0"),
                       FormatNumber(player->Energy(), "0"), FormatNumber(EstimatePlayerDps(*player), "0.#"));
}

std::string Deaths(const Journal& journal)
{
    Tally deaths;
    // Entries are grouped by the first word of their message. When there is no space, find returns
    // npos and substr takes the whole message, so a bare key works too. Both categories count as
    // deaths.
    for (const LogEntry& entry : journal.Entries())
        if (entry.category == "death" || entry.category == "boss_retry")
            ++deaths[entry.msg.substr(0, entry.msg.find(' '))];
    return deaths.empty() ? "_no deaths_\n" : CountTable("| Spawner | Deaths |", deaths);
}

std::string Events(const Journal& journal)
{
    Tally events;
    for (const LogEntry& entry : journal.Entries())
        ++events[entry.category];
    return CountTable("| Category | Count |", events);
}

std::string Bans(const Avoidance& avoidance)
{
    std::string rows;
    // The list still holds bans that have run out, so they are filtered here. A ban until 130 s
    // shows 30 at 100 s; stations appear under their "station:" key.
    for (const Avoidance::Ban& ban : avoidance.Bans())
        if (ban.until > Time::Now())
            rows += fmt::format("| {} | {} |\n", ban.key, FormatNumber(ban.until - Time::Now(), "0"));
    return rows.empty() ? "_none_\n" : "| Spawner | Remaining (s) |\n|---|---|\n" + rows;
}

std::string FullJournal(const Journal& journal)
{
    std::string lines;
    // Categories are padded to 12 characters to line the messages up; a longer one is not cut but
    // pushes its message to the right. The code fence keeps the messages from being read as
    // Markdown.
    for (const LogEntry& entry : journal.Entries())
        lines += fmt::format("[{}s] {:<12} {}\n", FormatNumber(entry.t, "000.0"), entry.category, entry.msg);
    return "```\n" + lines + "```\n";
}

} // namespace

std::string BuildReportMarkdown(const AutoplayController& bot)
{
    // The array's order is the order of the sections in the report.
    const std::pair<const char*, std::string> sections[] = {
        {"Totals", Totals(bot)},
        {"Phase time", PhaseTimes(bot)},
        {"Player snapshot", Snapshot(bot.player)},
        {"Deaths per spawner", Deaths(bot.journal)},
        {"Events by category", Events(bot.journal)},
        {"Active bans", Bans(bot.avoidance)},
        {"Full journal", FullJournal(bot.journal)},
    };
    std::string report = Heading(bot);
    for (const auto& [title, body] : sections)
        report += fmt::format("\n## {}\n\n{}", title, body);
    return report;
}

std::optional<std::filesystem::path> WriteReportToDisk(std::string_view content)
{
    // Relative to the data folder; the same name is used for writing and for the path returned.
    const auto name =
        std::filesystem::path("AutoplayReports") / fmt::format("autoplay_{:%Y%m%d_%H%M%S}.md", LocalNow());
    // Filesystem errors derive from std::system_error and end up in the log, so a failed write
    // does not stop the caller. Other exceptions pass through.
    try {
        Files::ReplaceInside(Platform::DataFolder(), name, content);
        return Platform::DataFolder() / name;
    } catch (const std::system_error& error) {
        Log::Error("[Autoplay] failed to write report: {}", error.what());
        return std::nullopt;
    }
}

} // namespace Vardello::Autoplay
