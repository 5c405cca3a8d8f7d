/*
 * Follows the player's running combo and shows its elapsed time beside the sum of its strikes'
 * authored times. Track looks at the executor and keeps the combo, its start and end and the
 * strike index; DrawCombo works from that kept state, so the last combo stays on show after it
 * ends. MarkFinished notes the end, called by the executor's OnFinish or by Track when no executor
 * runs.
 */
#include "devtools/overlays/ComboDebugOverlay.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/combos/RuntimeCombo.h"
#include "combat/units/PlayerController.h"
#include "devtools/cheats/LiveUnits.h"
#include "devtools/gui/Gui.h"

namespace Vardello::Cheats {

using Gui::Number;

namespace {

constexpr Gui::TextStyle AccentStyle{11, {0.4f, 0.95f, 1}, true};

float AuthoredSeconds(const Combo::StrikeRef& strike)
{
    return strike.castDuration + strike.duration + strike.delayAfterStrike;
}

void DrawStrike(const Combo::StrikeRef& strike, int index, int currentIndex)
{
    // At index 1, strike #1 is ticked, #2 has the arrow and #3 is blank. MarkFinished sets the
    // index to the strike count, which ticks them all.
    const char* marker = index == currentIndex ? "▶" : index > currentIndex ? " " : "✓";
    Gui::Label(
        fmt::format("{} <b>#{}</b> <color=#aaa>{}</color>   cast={}  dur={}  delay={}  = <color=#fc6>{}s</color>",
                    marker, index + 1, strike.key.empty() ? "?" : strike.key, Number(strike.castDuration),
                    Number(strike.duration), Number(strike.delayAfterStrike), Number(AuthoredSeconds(strike))),
        index == currentIndex ? AccentStyle : Gui::Styles::Small);
}

} // namespace

void ComboDebugOverlay::Track()
{
    ComboExecutor* executor = RunningPlayerExecutor();
    if (!executor) {
        MarkFinished();
        return;
    }
    // The second test catches the same combo played again: the pointer is unchanged, but an end
    // time already set shows that the earlier run is over.
    if (executor->CurrentCombo() != trackedCombo.Get() || comboEndTime) {
        trackedCombo = executor->CurrentCombo();
        comboStartTime = Time::Now();
        comboEndTime.reset();
        // A held button can start the combo again before the next look at the executor.
        run.Reset();
        executor->OnFinish.Subscribe(run, [this] { MarkFinished(); });
    }
    lastSeenStrikeIndex = executor->CurrentStrikeIndex();
}

void ComboDebugOverlay::MarkFinished()
{
    // Track calls this on each look without an executor; only the first call after a combo sets
    // the end, so the elapsed time stops there.
    if (!trackedCombo || comboEndTime)
        return;
    comboEndTime = Time::Now();
    lastSeenStrikeIndex = trackedCombo->StrikeCount();
}

void ComboDebugOverlay::Draw()
{
    if (!Service<PlayerController>::Get())
        return;
    Gui::Panel("ComboDebug", {.rect = {420, 20, 420, 0}}, [this] {
        Gui::Label("Combo Debug (F4)   <color=#888>drag to move</color>", Gui::Styles::Heading);
        if (trackedCombo && trackedCombo->def)
            DrawCombo(*trackedCombo);
        else
            Gui::Label("<color=#888>no combo yet — trigger one to see stats</color>");
    });
}

void ComboDebugOverlay::DrawCombo(const Combat::RuntimeCombo& combo)
{
    const std::vector<Combo::StrikeRef>& strikes = combo.def->strikes;
    const int count = combo.StrikeCount();
    const float elapsed = comboEndTime.value_or(Time::Now()) - comboStartTime;
    float total = 0;
    for (const Combo::StrikeRef& strike : strikes)
        total += AuthoredSeconds(strike);

    // After the finish the index equals the count, so without the minimum a combo of three would
    // read 4/3.
    Gui::Label(fmt::format("<b>{}</b>  <color=#aaa>strike {}/{}</color>  {}", combo.Key(),
                           std::min(lastSeenStrikeIndex + 1, count), count,
                           comboEndTime ? "<color=#888>finished</color>" : "<color=#6f6>active</color>"));
    Gui::Label(fmt::format("Total combo time: <color=#fc6>{}s</color>   elapsed: <color=#6cf>{}s</color>",
                           Number(total), Number(elapsed)));
    // The test avoids dividing by a total of zero. 1.2 s elapsed of 1.6 s gives 0.75; a combo that
    // overruns gives more than 1.
    Gui::ProgressBar(total > 0.001f ? elapsed / total : 0);

    Gui::Gap(4);
    Gui::Label("<b>Per-strike breakdown</b>  <color=#888>(cast + dur + delay = total)</color>");
    for (int i = 0; i < count; ++i)
        DrawStrike(strikes[i], i, lastSeenStrikeIndex);

    Gui::Gap(4);
    // The combo parameter refers to what trackedCombo holds, so nothing below may use it. Cleared
    // during a run, the combo is picked up again by the next Track and timed from that moment.
    if (Gui::Button("Clear last combo"))
        trackedCombo = nullptr;
    Gui::Label("<color=#888>last combo persists after finish · live totals refresh every frame</color>",
               Gui::Styles::Small);
}

} // namespace Vardello::Cheats
