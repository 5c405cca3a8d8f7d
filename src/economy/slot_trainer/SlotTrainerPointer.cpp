/*
 * Shows distance and direction on whichever parts are set, and while enabled answers the label
 * board: icons claim room, the distance text gives way.
 */
#include "economy/slot_trainer/SlotTrainerPointer.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vardello::SlotTrainer {

void SlotTrainerPointer::UpdateView(float distance, float angle)
{
    if (distanceText)
        distanceText->SetText(FormatNumber(distance, "0") + "m");
    if (containerRect)
        containerRect->SetAngle(-angle);
    // With a base of 0 and an angle of 30, the container turns to -30 and the arrow to 30 within
    // it, which cancel out.
    if (upgradePointerTransform)
        upgradePointerTransform->SetLocalRotation(Euler(0, 0, upgradePointerBaseAngle + angle));
}

void SlotTrainerPointer::OnEnable()
{
    OnScreenLabelBoardOpens().Subscribe(WhileEnabled(), [this](LabelSpreader& board) {
        for (const Image* icon : Object().FindAllInChildren<Image>())
            ClaimScreenRoom(icon->Rt(), board);
    });
    OnScreenLabelTurn(LabelTurn::Distances).Subscribe(WhileEnabled(), [this](LabelSpreader& board) {
        if (distanceText)
            distanceNudge.GiveWay(distanceText->Rt(), distanceText->Rt().ScreenRect(), board);
    });
}

} // namespace Vardello::SlotTrainer
