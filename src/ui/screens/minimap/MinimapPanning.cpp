/*
 * Works out where the middle of the map goes, from the player's place and the offset of a drag.
 * Place sets the limits that the next Drag keeps to, and Update lets the offset shrink to zero
 * after a pause.
 */
#include "ui/screens/minimap/MinimapPanning.h"

#include "engine/tween/Ease.h"

namespace Vardello::UI::Minimap {

namespace {

constexpr float RecenterDelay = 3;
constexpr float RecenterDuration = 0.5f;

} // namespace

Vec2 MinimapPanning::GetRotatedSize(Vec2 size, float angleDegrees)
{
    const float cos = std::abs(std::cos(angleDegrees * DegToRad));
    const float sin = std::abs(std::sin(angleDegrees * DegToRad));
    // A size of 200 by 100 turned by 90 degrees needs 100 by 200, and by 45 degrees about 212 by
    // 212.
    return {size.x * cos + size.y * sin, size.x * sin + size.y * cos};
}

void MinimapPanning::Drag(Vec2 delta)
{
    // Limited before as well as after, so that a map that rests against an edge follows the finger at once.
    const auto limited = [this](Vec2 offset) { return glm::clamp(offset, lowestOffset, highestOffset); };
    dragOffset = limited(limited(dragOffset) + delta);
    lastDragTime = Time::Now();
    recenterFrom.reset();
}

void MinimapPanning::StartRecenter()
{
    // Taking the time away lets one drag start one glide; a second call, or one without a drag,
    // does nothing.
    if (!std::exchange(lastDragTime, std::nullopt))
        return;
    recenterFrom = dragOffset;
    recenterElapsed = 0;
}

void MinimapPanning::Update()
{
    if (recenterFrom) {
        recenterElapsed += Time::Delta();
        dragOffset = *recenterFrom * (1 - Evaluate(Ease::OutQuad, recenterElapsed / RecenterDuration));
        if (recenterElapsed >= RecenterDuration)
            recenterFrom.reset();
    } else if (lastDragTime && Time::Now() - *lastDragTime > RecenterDelay) {
        StartRecenter();
    }
}

Vec2 MinimapPanning::Place(const Rect& frame, Vec2 mapSize, Vec2 playerOnMap, float zoom, float angleDegrees)
{
    const Vec2 player(Euler(0, 0, angleDegrees) * Vec3(playerOnMap * zoom, 0));
    // Half of what the map has beyond the frame. With a scaled width of 500 in a frame of 300 it
    // is 100, so a player at 200 has offsets from 100 to 300, and an offset of 0 becomes 100: the
    // map rests against its edge. A map smaller than the frame has no slack and stays centred.
    const Vec2 slack = glm::max((GetRotatedSize(mapSize * zoom, angleDegrees) - frame.Size()) / 2.f, 0.f);
    lowestOffset = player - slack;
    highestOffset = player + slack;
    return frame.Center() - player + glm::clamp(dragOffset, lowestOffset, highestOffset);
}

} // namespace Vardello::UI::Minimap
