/*
 * Shows one stat's experience and redraws it on the stat's own signal. Only the type is stored,
 * and the stat is looked up again from the current player at each use. While a gain is deferred,
 * redraws are skipped, so the old number stays until the commit counts up from it.
 */
#include "ui/hud/header/HeaderMainStatView.h"

#include "combat/units/PlayerController.h"
#include "economy/slot_trainer/SlotNames.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/IconUtils.h"

namespace Vardello::UI::Header {

void HeaderMainStatView::SetData(std::string_view statKey, StatXP& statXp, bool showExp, std::string_view iconKey)
{
    statType = statXp.StatType();
    RawImageExtensions::ApplyIconByKey(*icon, iconKey.empty() ? statKey : iconKey);
    for (Style* style :
         {progressColorStyle, coloredBgStyle, coloredFillingStyle, backgroundColorStyle, expCounterColorStyle})
        if (style)
            style->Apply(statKey);
    if (statNameText)
        statNameText->SetText(Vardello::SlotTrainer::SlotStatDisplayNames::Get(statKey));
    expCounterText->Object().SetActive(showExp);
    Follow();
}

StatXP* HeaderMainStatView::Stat() const
{
    PlayerController* player = Service<PlayerController>::Get();
    return player ? player->stats.GetByType(statType) : nullptr;
}

void HeaderMainStatView::Follow()
{
    // SetData and OnEnable both come here, so the old subscription has to go first or one change
    // would redraw twice.
    binding.Reset();
    if (StatXP* stat = Stat())
        stat->OnChangeExp.Subscribe(binding, [this] { RefreshData(); });
    RefreshData();
}

void HeaderMainStatView::RefreshData()
{
    const StatXP* stat = Stat();
    if (deferDisplay || !stat)
        return;
    // Play never reaches a second level, so there is no progress towards one to show.
    progress->SetFillAmount(1);
    radialProgress->SetFillAmount(1);
    level->SetText({});
    expCounterText->SetText({});
    ShowExp(stat->Exp());
}

void HeaderMainStatView::CommitDeferredGain()
{
    const StatXP* stat = Stat();
    if (!valueText || !stat)
        return;
    deferDisplay = false;
    // The count starts at the number last drawn: with 100 on show and 130 earned, it runs from 100
    // to 130.
    AnimateGain(displayedExp, stat->Exp());
}

void HeaderMainStatView::AnimateGain(float from, float to)
{
    // An older count would write to the same text, and a punch cut short would leave the object at
    // a wrong scale to start from.
    StopAnimation();
    countUpTween = Tweens::Float(*this, from, to, gainCountUpDuration, [this](float exp) {
                       ShowExp(exp);
                   }).SetEase(Ease::OutCubic);
    punchTween =
        Tweens::PunchScale(Object(), Vec3(gainPunchScale), gainPunchDuration, gainPunchVibrato, gainPunchElasticity);
}

void HeaderMainStatView::OnDisable()
{
    StopAnimation();
    // Otherwise a view disabled before its commit would still be frozen when it is next shown.
    deferDisplay = false;
    binding.Reset();
}

void HeaderMainStatView::ShowExp(float exp)
{
    // Stored at each step of a count, so one that is cut short can be taken up from the number on
    // show.
    displayedExp = exp;
    valueText->SetText(FormatUtils::Format(exp));
}

void HeaderMainStatView::StopAnimation()
{
    countUpTween.Kill();
    punchTween.Kill();
    Object().SetLocalScale(1);
}

} // namespace Vardello::UI::Header
