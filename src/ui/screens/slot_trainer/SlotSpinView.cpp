/*
 * Scrolls a padded strip of symbols so that it looks like an endless reel, and lands it on a given
 * symbol. Setup builds the strip; Spin then leads, directly or through the tweens of
 * StartLoopSpin, to CompleteAnimation, which raises OnSpinComplete. The tweens drive only position
 * and blur: SetPosition wraps the position and scrolls the grid, while OnAfterCamera derives the
 * look of the visible cells from both.
 */
#include "ui/screens/slot_trainer/SlotSpinView.h"

#include "engine/core/Random.h"
#include "foundation/text/IconUtils.h"
#include "ui/screens/slot_trainer/SlotSymbols.h"
#include "world/sound/SoundManager.h"
#include "world/sound/SoundNames.h"

namespace Vardello::UI::SlotTrainer {

void SpinSymbolView::OnBind(const SpinSymbolViewData& data)
{
    RawImageExtensions::ApplyIconByKey(*symbolIcon, SlotStatIconNames::Get(data.symbolKey));
}

void SlotSpinView::Setup(std::vector<std::string> symbols, std::optional<int> startSymbolIndex)
{
    if (symbols.empty()) {
        Log::Error("[SlotSpinView] Cannot setup with null or empty symbols list!");
        return;
    }
    configuredSymbols = std::move(symbols);
    const int count = SymbolCount();
    if (paddingRepeats > count) {
        Log::Error("[SlotSpinView] paddingRepeats ({0}) > symbols count ({1}), clamping to {1}", paddingRepeats, count);
        paddingRepeats = count;
    }

    std::vector<SpinSymbolViewData> strip;
    // Symbols A, B, C with a padding of 2 give B C A B C A B. A padding above count would make
    // index + count negative, hence the clamp.
    for (int index = -paddingRepeats; index < count + paddingRepeats; ++index)
        strip.push_back({configuredSymbols[(index + count) % count]});
    symbolsGrid->Fill(strip);
    SetPosition(static_cast<float>(startSymbolIndex ? *startSymbolIndex : CosmeticRandom().Range(0, count)));
}

void SlotSpinView::Spin(std::string_view resultSymbol, float startDelay, bool skipAnimation)
{
    if (configuredSymbols.empty()) {
        Log::Error("[SlotSpinView] Not initialized! Call Setup() first.");
        return;
    }
    // Drops an earlier spin, delayed or running, so that only this one can complete.
    spin.Reset();
    isSpinning = true;
    const int target = IndexOf(resultSymbol);
    const auto start = [this, target] { StartLoopSpin(target); };
    if (skipAnimation)
        CompleteAnimation(target);
    else if (startDelay > 0)
        Tweens::DelayedCall(spin, startDelay, start, Clock::Unscaled).LinkTo(*this);
    else
        start();
}

void SlotSpinView::ResetView()
{
    // Comes first, so that no tween calls SetPosition once there are no symbols to wrap by.
    spin.Reset();
    isSpinning = false;
    blur = 0;
    configuredSymbols.clear();
    symbolsGrid->UnFill();
}

const std::string& SlotSpinView::CenterSymbol() const
{
    return configuredSymbols.at(Clamp(RoundToInt(position), 0, SymbolCount() - 1));
}

void SlotSpinView::OnAfterCamera()
{
    // Symbols flatten as they turn away on the drum, and smear with its speed.
    constexpr Vec2 TurnedAway{0.86f, 0.62f};
    constexpr Vec2 Smear{0.92f, 1.45f};
    constexpr float SmearedAlpha = 0.75f;
    for (const auto& [cell, view] : symbolsGrid->Visible()) {
        // With a padding of 2, cell 3 holds symbol 1, so at position 1 its turn is 0 and that of
        // cell 4 is 1.
        const float turn = std::abs(static_cast<float>(cell - paddingRepeats) - position);
        const Vec2 scale = Lerp(Vec2(1), TurnedAway, turn * turn) * Lerp(Vec2(1), Smear, blur);
        Image& icon = *view->Object().Get<SpinSymbolView>().symbolIcon;
        icon.Object().SetLocalScale(Vec3(scale, 1));
        icon.SetAlpha(Lerp(1.f, SmearedAlpha, blur));
    }
}

int SlotSpinView::IndexOf(std::string_view symbol) const
{
    const auto found = std::ranges::find(configuredSymbols, symbol);
    if (found != configuredSymbols.end())
        return static_cast<int>(found - configuredSymbols.begin());
    Log::Warning("[SlotSpinView] Symbol '{}' NOT FOUND in configured symbols!", symbol);
    return 0;
}

void SlotSpinView::StartLoopSpin(int target)
{
    const float count = static_cast<float>(SymbolCount());
    const float cellsPerSecond = loopSpeed * static_cast<float>(symbolsGrid->GetTotalItemsCount());
    const float loopDuration = spinDuration - bounceDuration;
    // OutBack sets off at (overshoot + 3) times its mean speed; over this distance it takes over without a jolt.
    const float landing = cellsPerSecond * bounceDuration / (bounceAmount + 3);
    // The whole number of turns that comes nearest to the wanted speed.
    const float toTarget = position - static_cast<float>(target);
    // Take 6 symbols in a strip of 10, 20 cells a second, a loop of 1 s and a landing of 2. From
    // position 4 to target 1, toTarget is 3, and (20 + 2 - 3) / 6 rounds to 3 turns. The end is 4
    // - 3 - 18 = -17, which wraps to 1, and the loop itself runs 19 cells, to -15.
    const float turns = std::round((cellsPerSecond * loopDuration + landing - toTarget) / count);
    const float end = position - toTarget - turns * count;

    const auto turn = [this](float from, float to, float duration) {
        return Tweens::Float(spin, from, to, duration, [this](float value) { SetPosition(value); });
    };
    const auto smear = [this](float from, float to, float duration) {
        return Tweens::Float(spin, from, to, duration, [this](float value) { blur = value; });
    };
    // The smear is gone after the first third of the landing, just when the stop sound plays.
    Tweens::Sequence(spin)
        .LinkTo(*this)
        .Append(turn(position, end + landing, loopDuration).SetEase(Ease::Linear))
        .Join(smear(0, 1, loopDuration / 6))
        .Append(turn(end + landing, end, bounceDuration).SetEase(Ease::OutBack, bounceAmount))
        .Join(smear(1, 0, bounceDuration / 3))
        .InsertCallback(loopDuration + bounceDuration / 3,
                        [] { Sound::PlayOneShot(Sound::SoundNames::SLOT_REEL_STOP); })
        .OnComplete([this, target] { CompleteAnimation(target); });
}

void SlotSpinView::CompleteAnimation(int target)
{
    // Sets the exact index, which the tweened value may miss by a rounding error. The state is at
    // rest before the event, so listeners see a finished spin.
    SetPosition(static_cast<float>(target));
    blur = 0;
    isSpinning = false;
    OnSpinComplete.Raise();
}

void SlotSpinView::SetPosition(float value)
{
    // With 6 symbols, 5.7 becomes -0.3: the wrap falls halfway between the last symbol and the
    // first, where the padding makes both ends look alike.
    position = Repeat(value + 0.5f, static_cast<float>(SymbolCount())) - 0.5f;
    const float travel = symbolsGrid->content->Size().y - symbolsGrid->Viewport().Size().y;
    // Ten cells of 100 in a window of 300 travel 700, so one cell is 1/7 of the scroll range.
    const float perCell = travel > 0 ? symbolsGrid->CellSize().y / travel : 0;
    symbolsGrid->ScrollToNormalized(symbolsGrid->GetNormalizedPositionForIndex(paddingRepeats) - position * perCell);
}

} // namespace Vardello::UI::SlotTrainer
