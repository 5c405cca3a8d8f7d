#include "economy/slot_trainer/SlotTrainerPointer.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

namespace Vardello::SlotTrainer {

void SlotTrainerPointer::UpdateView(float distance, float angle)
{
    if (distanceText)
        distanceText->SetText(FormatNumber(distance, "0") + "m");
    if (containerRect)
        containerRect->SetAngle(-angle);
    if (upgradePointerTransform)
        upgradePointerTransform->SetLocalRotation(Euler(0, 0, upgradePointerBaseAngle + angle));
}

} // namespace Vardello::SlotTrainer
