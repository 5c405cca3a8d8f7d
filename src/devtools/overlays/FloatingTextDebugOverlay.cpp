/*
 * Keeps a short history of floating texts and shows each as a fading cross in the world, with the
 * latest in a list. OnStart subscribes RecordScreenText to the overlay window; it turns a text's
 * screen point into a world point and passes it to RecordSpawn, which appends to the records.
 * Track drops those that are too old, and Draw reads the rest.
 */
#include "devtools/overlays/FloatingTextDebugOverlay.h"

#include "combat/units/PlayerController.h"
#include "devtools/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "ui/hud/overlays/WorldFloatingTextView.h"
#include "ui/hud/overlays/WorldOverlayWindow.h"

namespace Vardello::Cheats {

namespace {

constexpr float CrossSize = 0.45f;
constexpr float SquareSide = 0.3f;
// Limits the list alone; all the records kept, up to 64, are still marked in the world.
constexpr std::size_t MostListed = 16;

void DrawAnchorCross(Vec3 position, Color color)
{
    for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward})
        DebugLines::Line(position - axis * CrossSize, position + axis * CrossSize, color);
    // A height of 0 flattens the box into a level square around the middle of the cross.
    DebugLines::Box(position, {SquareSide, 0, SquareSide}, {}, color);
}

/// The texts live on the screen; each is recorded where it seems to be, as far from the camera as the player is.
void RecordScreenText(const FloatingText& content, Vec2 screenPoint)
{
    const Camera* camera = Camera::Main();
    const PlayerController* player = Service<PlayerController>::Get();
    // Without a camera or a player there is no depth to place the text at, so it goes unrecorded.
    if (!camera || !player)
        return;
    const float depth = camera->WorldToScreenPoint(player->Position()).z;
    FloatingTextDebugOverlay::RecordSpawn(camera->ScreenToWorldPoint({screenPoint, depth}), content.text,
                                          content.color);
}

} // namespace

void FloatingTextDebugOverlay::RecordSpawn(Vec3 worldPos, std::string message, Color color)
{
    FloatingTextDebugOverlay* overlay = Instance();
    if (!overlay)
        return;
    overlay->records.push_back({worldPos, std::move(message), color, Time::Now()});
    // Each call adds one record, so dropping one is enough to hold the limit: the 65th pushes out
    // the oldest.
    if (overlay->records.size() > MaxRecords)
        overlay->records.pop_front();
}

void FloatingTextDebugOverlay::OnStart()
{
    if (WorldOverlayWindow* window = Service<WorldOverlayWindow>::Get())
        window->OnTextSpawned.Subscribe(*this, RecordScreenText);
}

void FloatingTextDebugOverlay::Track()
{
    std::erase_if(records, [](const SpawnRecord& record) { return record.Age() > RecordTTL; });
}

void FloatingTextDebugOverlay::Draw()
{
    for (const SpawnRecord& record : records) {
        // The fade is linear and replaces the colour's own alpha: 5 seconds into the 20 it is
        // 0.75.
        const Color faded = record.color.WithAlpha(Clamp01(1 - record.Age() / RecordTTL));
        DrawAnchorCross(record.worldPos, faded);
        if (const auto point = Gui::Project(record.worldPos))
            Gui::Tag(*point + Vec2(4, -8), record.message, {11, faded});
    }
    const Rect place{Gui::ScreenSize().x - 360, 20, 340, 0};
    Gui::Panel("FloatingTextDebug", {.rect = place, .handleHeight = 0, .takesTouches = false}, [this] { DrawList(); });
}

void FloatingTextDebugOverlay::DrawList() const
{
    Gui::Label("Floating Text Debug (F3)", Gui::Styles::Heading);
    Gui::Label("• above player — damage dealt by player\n"
               "• left of player — damage received\n"
               "• right of player — bonuses (gold, HP, energy)",
               Gui::Styles::Small);
    Gui::Gap(4);
    Gui::Label(fmt::format("Recent spawns ({})", records.size()), Gui::Styles::Heading);
    // Counts back from the end, so the newest record comes first. As i runs from 1 to at most the
    // size, the unsigned subtraction below cannot wrap, and an empty history skips the loop.
    for (std::size_t i = 1; i <= std::min(records.size(), MostListed); ++i) {
        const SpawnRecord& record = records[records.size() - i];
        const Vec3 at = record.worldPos;
        Gui::Label(
            fmt::format("{:.1f}s  {}  @({:.1f}, {:.1f}, {:.1f})", record.Age(), record.message, at.x, at.y, at.z),
            {11, record.color});
    }
}

} // namespace Vardello::Cheats
