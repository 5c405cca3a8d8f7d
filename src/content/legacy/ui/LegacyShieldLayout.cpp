/*
 * Builds the template for a single shield charge: the root becomes a round socket and carries the
 * view, whose filling field is tied to the radial gold fill.
 */
#include "content/legacy/ui/LegacyShieldLayout.h"

#include "content/ui/kit/Kit.h"
#include "legacy/ui/shield/ShieldViews.h"

namespace Vardello::Content::Legacy {

using namespace Kit;
using ::Content::Scripts::UI::New::Shield::ShieldChargeView;

namespace {

constexpr float ChargeSize = 84;

} // namespace

Template LegacyShieldChargeViewTemplate()
{
    return Template("LegacyShieldChargeView", [](SceneObject& root) {
        Node socket = Node(root).Size(ChargeSize).Look(Looks::Raised(Tones::Night, Box::Round));
        auto& view = root.Add<ShieldChargeView>();
        // The view holds the fill itself, not the socket, and fill and rim share an inset of 6 so
        // that their edges meet.
        view.filling = AddRadialFill(socket, "Filling", Looks::Flat(Tones::Gold.base, Box::Round)).Stretch(6);
        AddImage(socket, "Rim", Looks::Ring(Tones::Gold.light, 4)).Stretch(6);
        AddIcon(socket, "ui_shield", ChargeSize * 0.56f).At(Align::MiddleCenter);
    });
}

} // namespace Vardello::Content::Legacy
