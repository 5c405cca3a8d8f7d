/*
 * Moves the ad offer between two places according to whom it would cover on the screen. Update
 * works out the card's rectangle at both places from the one where it shows now and tests each;
 * Reset undoes the shift when the offer goes.
 */
#include "ui/hud/hud/OfferPlacement.h"

#include "engine/render/Camera.h"
#include "world/npc/Npc.h"
#include "world/systems/QuestActiveStepPointerSystem.h"

namespace Vardello::UI::Ads {

namespace {

/// A character's middle, which is what must show.
constexpr float BodyHeight = 1;

bool Covers(const Camera& camera, Rect area, const SceneObject& someone)
{
    // A point behind the camera can still project into the rectangle, so its depth must be
    // positive as well.
    const Vec3 onScreen = camera.WorldToScreenPoint(someone.Position() + Axis::Up * BodyHeight);
    return onScreen.z > 0 && area.Contains(Vec2(onScreen));
}

} // namespace

bool HidesSomeoneToReach(Rect area)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return false;
    if (const SceneObject* target = Systems::QuestActiveStepPointerSystem::FindTarget();
        target && Covers(*camera, area, *target))
        return true;
    return std::ranges::any_of(NpcCache::Instance().Values(), [&](const Npc* npc) {
        return npc && npc->Object().IsActiveInHierarchy() && npc->CanTalk() && Covers(*camera, area, npc->Object());
    });
}

void OfferPlacement::Update(RectTransform& root, Rect shown)
{
    const RectTransform* parent = root.Parent();
    if (!parent)
        return;
    // Each place's rectangle on the screen, from the one where the card shows now.
    const Vec2 here = root.AnchoredPosition();
    // The root's position already includes the offset while it stands aside: at y -420 with the
    // default offset, home is y 0.
    const Vec2 home = isAside ? here - asideOffset : here;
    // The difference of two converted points turns layout units into screen pixels; at a scale of
    // one half, 420 units become 210 pixels.
    const Vec2 toHome = parent->LocalToScreen(home) - parent->LocalToScreen(here);
    const Vec2 toAside = parent->LocalToScreen(home + asideOffset) - parent->LocalToScreen(here);
    const Rect atHome = Rect::FromMinMax(shown.Min() + toHome, shown.Max() + toHome);
    const Rect aside = Rect::FromMinMax(shown.Min() + toAside, shown.Max() + toAside);
    // Both places are tested wherever the card is now, so moving aside does not itself send it
    // back on the next frame. If both would hide someone, it stays at home.
    const bool standAside = HidesSomeoneToReach(atHome) && !HidesSomeoneToReach(aside);
    if (standAside != isAside) {
        isAside = standAside;
        root.SetAnchoredPosition(isAside ? home + asideOffset : home);
    }
}

void OfferPlacement::Reset(RectTransform& root)
{
    // The flag is cleared as it is read, so a repeated call does not take the offset off twice.
    if (std::exchange(isAside, false))
        root.SetAnchoredPosition(root.AnchoredPosition() - asideOffset);
}

} // namespace Vardello::UI::Ads
