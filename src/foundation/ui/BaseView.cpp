/*
 * Keeps a view's size, taking it from the rect when first asked and replacing it whenever SetSize
 * is called.
 */
#include "foundation/ui/BaseView.h"

namespace Vardello::Utils::UI::Views {

const ViewSize& BaseView::Size()
{
    if (!size)
        size = ViewSize::Fixed(Rt().SizeDelta());
    return *size;
}

void BaseView::SetSize(ViewSize value)
{
    size = value;
    Object().SetLocalScale(1);
    Object().SetLocalRotation({});
    value.ConfigureSize(&Rt());
}

} // namespace Vardello::Utils::UI::Views
