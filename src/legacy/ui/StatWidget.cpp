/*
 * Draws a stat's icon, amount and experience bar from stored fields. SetData and AddAmount redraw
 * at once, while AddXp moves the bar first and changes the amount at the end.
 */
#include "legacy/ui/StatWidget.h"

#include "engine/core/Strings.h"
#include "foundation/text/IconUtils.h"

void StatWidget::SetData(Content::Scripts::Stats::StatParameters stat, double value, float xp, float next)
{
    SetStatParameters(stat);
    amount = value;
    currentXp = xp;
    nextXp = next;
    Refresh();
}

void StatWidget::SetStatParameters(Content::Scripts::Stats::StatParameters value)
{
    statParameters = value;
    Vardello::Utils::RawImageExtensions::ApplyIconByKey(*statImage,
                                                        Content::Scripts::Stats::StatParametersUtils::GetName(value));
}

void StatWidget::Refresh()
{
    valueText->SetText(Engine::Compose("{0:##.##}", {amount}));
    SetFill(currentXp);
}

void StatWidget::AddXp(float targetXp, float newNextXp, double newAmount)
{
    // The field currentXp follows the tween, so a new run starts where the stopped one left the
    // bar.
    xpAnimation.Kill();
    xpAnimation = Engine::Tweens::Float(*this, currentXp, targetXp, 0.25f, [this, newNextXp](float xp) {
                      Engine::Tweens::Kill(*statImage);
                      currentXp = xp;
                      // From 80 to 130 with nextXp 100 and newNextXp 250, the bar nears full,
                      // drops to 0.4 at 100 and ends at 0.52.
                      if (xp >= nextXp)
                          nextXp = newNextXp;
                      SetFill(xp);
                  }).OnComplete([this, newAmount] {
        amount = newAmount;
        Refresh();
    });
}

void StatWidget::AddAmount(double value)
{
    amount += value;
    Refresh();
}

void StatWidget::SetFill(float xp)
{
    // A requirement of 0 shows an empty bar instead of dividing by zero.
    xpImage->SetFillAmount(nextXp != 0 ? xp / nextXp : 0);
}
