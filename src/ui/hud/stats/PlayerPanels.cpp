/*
 * Both panels poll the player instead of subscribing to changes: each OnUpdate counts its own
 * timer down through IsDue and rebuilds its output only when the period has run out. The HUD panel
 * prints a single text and copes with a missing player, while the stats window requires one and
 * feeds its gauges through ShowAmount and ShowLevel.
 */
#include "ui/hud/stats/PlayerPanels.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"

namespace Vardello::UI {

namespace {

/// Counts the timer down; true, and it starts again, when it has run out.
bool IsDue(float& timer, float period)
{
    timer -= Time::Delta();
    if (timer > 0)
        return false;
    // The overshoot is dropped, so the real period is a whole number of frames: 0.1 s at 0.03 s
    // per frame comes due on every fourth frame, after 0.12 s.
    timer = period;
    return true;
}

std::string OutOf(double amount, double maximum)
{
    return fmt::format("{}/{}", RoundToInt(amount), RoundToInt(maximum));
}

std::string Describe(const PlayerController& player)
{
    const MainStatsXP& stats = player.stats;
    std::string lines = fmt::format(
        "HP: {}\nEN: {}\n\nHands: {}\nLegs: {}\nSpin: {}\nJump: {}\nHP: {}", OutOf(player.Hp(), player.hpMax.Value()),
        OutOf(player.Energy(), Stats::GlobalStats::EnergyMax().Value()), stats.hands.Level(), stats.legs.Level(),
        stats.spin.Level(), stats.jump.Level(), stats.hp.Level());
    if (player.wallet)
        lines += fmt::format("\nGold: {}", RoundToInt(player.wallet->Get(CurrencyNames::GOLD)));
    return lines;
}

void ShowAmount(const PlayerStatsWindow::Gauge& gauge, double amount, double maximum)
{
    // A maximum of zero gives an empty bar instead of a division by zero. An amount of 150 out of
    // 100 still reads "150/100", but fills the bar only to 1.
    gauge.Show(OutOf(amount, maximum), maximum > 0 ? Clamp01(static_cast<float>(amount / maximum)) : 0);
}

void ShowLevel(const PlayerStatsWindow::Gauge& gauge, const StatXP& stat)
{
    gauge.Show(std::to_string(stat.Level()), stat.GetLevelProgress01());
}

} // namespace

void PlayerHUDPanel::OnCreate()
{
    if (!text)
        text = Object().FindInChildren<Text>();
    if (text) {
        // The format is changed in a local value, so it has no effect until SetFormat hands it
        // back.
        TextFormat format = text->Format();
        format.bold = false;
        text->SetFormat(format);
    }
}

void PlayerHUDPanel::OnUpdate()
{
    if (!IsDue(timer, refreshRate) || !text)
        return;
    const PlayerController* player = Service<PlayerController>::Get();
    text->SetText(player ? Describe(*player) : "");
}

void PlayerStatsWindow::Gauge::Show(std::string_view label, float share) const
{
    if (text)
        text->SetText(label);
    if (slider)
        slider->SetValue(share);
}

void PlayerStatsWindow::OnUpdate()
{
    if (!IsDue(timer, RefreshPeriod))
        return;
    const PlayerController& player = Service<PlayerController>::Require();
    ShowAmount(hp, player.Hp(), player.hpMax.Value());
    ShowAmount(energy, player.Energy(), Stats::GlobalStats::EnergyMax().Value());
    ShowLevel(hands, player.stats.hands);
    ShowLevel(legs, player.stats.legs);
    ShowLevel(spin, player.stats.spin);
    ShowLevel(jump, player.stats.jump);
    ShowLevel(hpStat, player.stats.hp);
}

} // namespace Vardello::UI
