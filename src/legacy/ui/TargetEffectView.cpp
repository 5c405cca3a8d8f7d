/*
 * Puts the icon found by its key on the image.
 */
#include "legacy/ui/TargetEffectView.h"

#include "foundation/text/IconUtils.h"

void TargetEffectView::SetData(std::string_view iconKey)
{
    Vardello::Utils::RawImageExtensions::ApplyIconByKey(*image, iconKey);
}
