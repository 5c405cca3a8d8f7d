/*
 * Shows the outcome of a slot spin and celebrates a win. DisplayComboResult fills in the
 * multiplier and the message, while PlayComboCelebration adds the effects: reel pulses, icons and
 * a sound for any combo, and flash, shake and fanfare for a jackpot. Cleanup ends the effects it
 * can stop and brings the invitation back.
 */
#include "ui/screens/slot_trainer/SlotCelebration.h"

#include "economy/slot_trainer/SlotTrainerBalance.h"
#include "engine/core/Strings.h"
#include "engine/tween/SequencePlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/services/EnumNames.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/text/TweenExtensions.h"
#include "ui/screens/slot_trainer/SlotReels.h"
#include "world/sound/SoundManager.h"
#include "world/sound/SoundNames.h"

namespace Vardello::UI::SlotTrainer {

void SlotCelebration::DisplayComboResult(const SlotSpinResult& result)
{
    // The enum's name picks the style variants and completes the text key, so a new combo type
    // needs a variant in both styles and a text under its name.
    const std::string& type = EnumNames<SlotComboType>::GetName(result.comboType);
    invitation->SetActive(false);
    comboMultiplierText->SetText("x" + FormatNumber(result.comboMultiplier, "F1"));
    comboMultiplierColorStyle->Apply(type);
    comboResultText->SetText(LocalizationUtils::Localize("SLOT_TRAINING_SPIN_REWARD_INFO_" + type,
                                                         LocalizationUtils::Named("stat", FindDominantSymbol(result))));
    comboResultColorStyle->Apply(type);
    TweenExtensions::PunchScale(&comboMultiplierText->Object());
}

void SlotCelebration::PlayComboCelebration(const SlotSpinResult& result)
{
    // A spin without a combo still gets its text from DisplayComboResult, but no effects.
    if (result.comboType == SlotComboType::None)
        return;
    const bool jackpot = Balance::SlotTrainerBalance::IsJackpot(result.comboType);
    PulseWinningReels(result);
    if (jackpot) {
        PlayPanelFlash();
        PlayPanelShake();
        jackpotFanfare->Play();
    }
    // Of three reels, those that match all show the one symbol.
    fountain->Play(jackpot ? jackpotWaves : pairWaves, SlotStatIconNames::Get(FindDominantSymbol(result)));
    Sound::PlayOneShot(jackpot ? Sound::SoundNames::SLOT_JACKPOT : Sound::SoundNames::SLOT_PAIR);
}

void SlotCelebration::Cleanup()
{
    // Completing, unlike a plain kill, leaves things at their end state: the panel in its place
    // and the overlay at alpha 0.
    shake.Kill(KillMode::Complete);
    flash.Kill(KillMode::Complete);
    jackpotFanfare->Kill(KillMode::Complete);
    fountain->Stop();
    comboMultiplierText->SetText("");
    comboResultText->SetText("");
    invitation->SetActive(true);
}

void SlotCelebration::PulseWinningReels(const SlotSpinResult& result)
{
    // Only the reels that take part in the match are pulsed.
    for (const int index : GetMatchIndices(result))
        TweenExtensions::PunchScale(&reels->Reel(index).Object(), reelPunchScale, reelPunchDuration, reelPunchVibrato);
}

void SlotCelebration::PlayPanelFlash()
{
    // A plain kill is enough here, since the next line sets the overlay's colour and alpha
    // whatever the old flash left behind.
    flash.Kill();
    jackpotFlashOverlay->SetColor(jackpotFlashColor.WithAlpha(0));
    // The flash rises quickly and fades slowly: a duration of 0.8 gives 0.2 seconds up to the
    // colour's own alpha and 0.6 back to 0.
    flash = Tweens::Sequence(*jackpotFlashOverlay)
                .Append(Tweens::Fade(*jackpotFlashOverlay, jackpotFlashColor.a, 0.25f * jackpotFlashDuration))
                .Append(Tweens::Fade(*jackpotFlashOverlay, 0, 0.75f * jackpotFlashDuration));
}

void SlotCelebration::PlayPanelShake()
{
    // Completing puts the panel back, so that one shake on top of another does not make it drift.
    shake.Kill(KillMode::Complete);
    shake = Tweens::ShakeAnchoredPosition(*jackpotShakeTarget, Vec2(jackpotShakeStrength), jackpotShakeDuration,
                                          jackpotShakeVibrato);
}

} // namespace Vardello::UI::SlotTrainer
