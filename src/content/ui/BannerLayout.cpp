/*
 * Builds the notification window and the two kinds of banner that it shows, a plain alert and a
 * place notice with enemy defenses. Both banner templates add their view component, let
 * AddBannerBody set up the movement and the column, and then fill that column with a plate. The
 * window template hands the two templates to NotificationWindow, together with the node that
 * banners go into.
 */
#include "content/ui/BannerLayout.h"

#include "content/ui/HudRegions.h"
#include "content/ui/UnitBars.h"
#include "content/ui/kit/Kit.h"
#include "engine/tween/SequencePlayer.h"
#include "ui/screens/notifications/NotificationView.h"
#include "ui/screens/notifications/NotificationWindow.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::Notifications;

namespace {

/// The column that a banner's parts go in, at that place on the screen. It drops in, stays for so many seconds, and
/// floats away.
Node AddBannerBody(NotificationView& view, float seconds, Align place, Vec2 at, float width)
{
    // The entry lasts 0.35 s and the exit 0.3 s, so with its wait of 1.5 s a plain banner takes
    // about 2.15 s, and a place notice with 2.4 s about 3.05 s.
    constexpr float In = 0.35f;
    constexpr float Out = 0.3f;
    const Vec3 above(0, 70, 0);

    // The view covers the screen, and its body stands where it belongs.
    Node(view.Object()).Stretch();
    // A layer between the view and the column takes the movement, so the offset given to the
    // column stays untouched. It begins transparent, so nothing flashes up before the sequence
    // starts.
    Node mover = AddNode(view.Object(), "Mover").Stretch().Alpha(0);
    auto& group = mover.Get<CanvasGroup>();
    view.anim = view.Object().Add<SequencePlayer>();
    // Joined steps run along with the fade before them. The fade in takes half as long as the
    // drop, so the banner is fully visible while it still settles.
    view.anim->steps = {
        SequenceStep::Fade(group, 0, 1, In / 2),
        SequenceStep::Move(mover, above, {}, In, Ease::OutBack).Joined(),
        SequenceStep::Scale(mover, Vec3(0.7f), Vec3(1), In, Ease::OutBack).Joined(),
        SequenceStep::Wait(seconds),
        SequenceStep::Fade(group, 1, 0, Out, Ease::InQuad),
        SequenceStep::Move(mover, Vec3(0), above, Out, Ease::InQuad).Joined(),
    };
    return AddColumn(mover, Space::Tight, place).Width(width).At(place, at.x, at.y);
}

Template SimpleBannerTemplate()
{
    return Template("SimpleNotificationView", [](SceneObject& root) {
        auto& view = Node(root).Add<SimpleNotificationView>();
        // Heights grow upward, so a distance down from the top edge is negative.
        Node body = AddBannerBody(view, 1.5f, Align::UpperCenter, {0, -HudRegions::BannerTop}, HudRegions::BannerWidth);
        Node plate = AddImage(body, "Plate", Looks::Raised(Tones::Red, 44));
        plate.Height(132).AsRow(14).Pad({36, 44, 6, 20}).MaxWidth(HudRegions::BannerWidth);
        AddIcon(plate, "ui_alert", 72);
        view.titleLabel = AddLabel(plate, {}, Type::Outlined(48)).Named("Title");
    });
}

Template LocationBannerTemplate()
{
    return Template("LocationNotificationView", [](SceneObject& root) {
        auto& view = Node(root).Add<LocationNotificationView>();
        Node body = AddBannerBody(view, 2.4f, Align::UpperLeft, {Space::Margin, -HudRegions::PlaceNoticeTop},
                                  HudRegions::PlaceNoticeWidth);
        Node plate = AddImage(body, "Plate", Looks::Raised(Tones::Orange, 32));
        plate.Height(84).AsRow(12).Pad({24, 30, 4, 12}).MaxWidth(HudRegions::PlaceNoticeWidth);
        AddIcon(plate, "ui_map", 52);
        view.titleLabel = AddLabel(plate, {}, Type::Label).Named("Title");

        // The defenses are a sibling of the plate in the column, so they form a panel of their own
        // below the place name, and weaknessBg refers to that whole panel.
        Node defenses = AddImage(body, "Defenses", Looks::Glass(28)).AsRow(10).Pad({20, 20, 8, 10});
        view.weaknessBg = defenses;
        view.weaknessLabel = AddLabel(defenses, Loc("NOTIFICATION_ENEMY_DEFENSES"), Type::Note).Tint(Palette::Muted);
        view.defenseContainer = AddDefenseStrip(defenses, 64);
    });
}

} // namespace

Template NotificationWindowTemplate()
{
    return Template("NotificationWindow", [](SceneObject& root) {
        Node screen = MakeScreen(root, Order::Banner);
        // The banner screen lies over the game, so it must let presses through to what is beneath.
        root.Get<Canvas>().receivesPointers = false;
        auto& window = root.Add<NotificationWindow>();
        window.viewRoot = AddNode(screen, "Banners").Stretch();
        window.defaultViewTemplate = SimpleBannerTemplate();
        window.locationViewTemplate = LocationBannerTemplate();
    });
}

} // namespace Vardello::Content
