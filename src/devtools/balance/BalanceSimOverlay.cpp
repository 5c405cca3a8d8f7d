/*
 * Draws the run as a summary above a top-down map. OnUpdate fixes the world area that the map
 * covers, Draw lays out the panel and stores the map's rectangle, and ToMap combines the two for
 * each dot and label. The live scene stands in twice: for the area when the run offers no points,
 * and for the dots when it has no spawners, enemies or player.
 */
#include "devtools/balance/BalanceSimOverlay.h"

#include "combat/units/PlayerController.h"
#include "combat/units/Spawner.h"
#include "combat/units/UnitCache.h"
#include "devtools/balance/BalanceSimReport.h"
#include "devtools/gui/Gui.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/scene/Scenes.h"

namespace Vardello::BalanceSimulator {

namespace {

constexpr float Margin = 10;
constexpr float LineHeight = 18;
/// From the top of the panel.
constexpr float SummaryTop = 30, MapTop = 165;
// The eighth line starts at 30 + 7 * 18 = 156, above the map's top at 165; a ninth would start at
// 174, inside the map.
constexpr std::size_t MaxSummaryLines = 8;
constexpr int SpawnerDot = 6, StationDot = 7, LootDot = 4;

float PanelLength(int wanted, float screenLength)
{
    constexpr float Shortest = 200;
    // The minimum wins over the screen: 150 becomes 200 even on a narrower screen, while 1200
    // shrinks to 1000 on a screen of 1000.
    return wanted < Shortest ? Shortest : std::min(static_cast<float>(wanted), screenLength);
}

/// A player at the origin has not been placed.
bool HasPlayer(const BalanceSimSnapshot& run)
{
    return run.simPlayerPos != Vec3(0);
}

std::vector<Vec3> SimulatedPoints(const BalanceSimSnapshot& run)
{
    std::vector<Vec3> points;
    // Loot is left out, so drops have no say in the area shown.
    for (const auto* list : {&run.simSpawnerPositions, &run.simEnemyPositions, &run.simTrainingStationPositions})
        points.insert(points.end(), list->begin(), list->end());
    if (HasPlayer(run))
        points.push_back(run.simPlayerPos);
    return points;
}

std::vector<Vec3> LivePoints()
{
    std::vector<Vec3> points;
    for (const Spawner* spawner : Scenes::FindAll<Spawner>())
        points.push_back(spawner->Position());
    for (const auto* station : Scenes::FindAll<SlotTrainer::SlotTrainerStation>())
        points.push_back(station->Position());
    // Dead units count towards the area too, though DrawLiveScene leaves them out.
    for (const Unit* unit : UnitCache::Instance().Values())
        if (unit)
            points.push_back(unit->Object().Position());
    return points;
}

Bounds BoundsAround(const std::vector<Vec3>& points)
{
    if (points.empty())
        return {Vec3(0), {15, 0.5f, 15}};
    Bounds bounds{points.front(), Vec3(0)};
    for (const Vec3& point : points)
        bounds.Encapsulate(point);
    // The border keeps outer dots off the map's edge and gives a lone point an area: one at x = 5
    // yields 4 to 6, so that ToMap never has an empty range to divide by.
    bounds.extents += Vec3(1, 0, 1);
    return bounds;
}

} // namespace

void BalanceSimOverlay::OnUpdate()
{
    // The area is set once and then kept, so the map does not shift or rescale while enemies move.
    if (worldBounds)
        return;
    const std::vector<Vec3> points = snapshot ? SimulatedPoints(*snapshot) : std::vector<Vec3>();
    worldBounds = BoundsAround(points.empty() ? LivePoints() : points);
}

// Relies on a snapshot and on the area from OnUpdate.
void BalanceSimOverlay::Draw()
{
    const Vec2 screen = Gui::ScreenSize();
    const Rect panel{Margin, Margin, PanelLength(config->overlayWidth, screen.x),
                     PanelLength(config->overlayHeight, screen.y)};
    // Must be set before anything is drawn on the map, as ToMap and DrawLabel read it. A panel of
    // 1200 by 1000 leaves a map of 1180 by 825.
    mapRect = Rect::FromMinMax(panel.Min() + Vec2(Margin, MapTop), panel.Max() - Margin);

    Gui::Fill(Rect::FromMinMax({0, 0}, screen), Colors::Black.WithAlpha(0.9f));
    Gui::Fill(panel, Colors::Black.WithAlpha(0.65f));
    Gui::Fill(mapRect, Colors::Black.WithAlpha(0.25f));
    DrawSummary(panel.Min());
    DrawSimulatedWorld();
    // Stations and loot do not count here: a run that has nothing else still shows the live scene.
    if (snapshot->simSpawnerPositions.empty() && snapshot->simEnemyPositions.empty() && !HasPlayer(*snapshot))
        DrawLiveScene();
}

void BalanceSimOverlay::DrawSummary(Vec2 panelCorner) const
{
    Gui::Tag(panelCorner + Vec2(Margin, 8), "Balance Simulator", Gui::Styles::Heading);
    const std::vector<std::string> lines = SummaryLines(*snapshot);
    for (std::size_t i = 0; i < std::min(lines.size(), MaxSummaryLines); ++i)
        Gui::Tag(panelCorner + Vec2(Margin, SummaryTop + LineHeight * i), lines[i]);
}

void BalanceSimOverlay::DrawSimulatedWorld() const
{
    // Shared by both loops, so that a label also gives way to those of the other kind. The
    // stations come first and keep their place against spawner names.
    std::vector<Rect> labels;
    for (const Vec3& position : snapshot->simTrainingStationPositions)
        DrawLabel(position, "GYM", {0.7f, 0.9f, 1}, labels);
    const std::vector<std::string>& keys = snapshot->simSpawnerKeys;
    // The list of keys may be shorter than that of positions. A spawner without a key shows its
    // number, counted from 1.
    for (std::size_t i = 0; i < snapshot->simSpawnerPositions.size(); ++i)
        DrawLabel(snapshot->simSpawnerPositions[i],
                  i < keys.size() && !keys[i].empty() ? keys[i] : std::to_string(i + 1), Colors::White, labels);

    // Later dots cover earlier ones, so the player comes last and stays visible in a crowd.
    for (const Vec3& position : snapshot->simSpawnerPositions)
        DrawDot(position, SpawnerDot, SpawnerColor);
    for (const Vec3& position : snapshot->simTrainingStationPositions)
        DrawDot(position, StationDot, StationColor);
    for (const Vec3& position : snapshot->simEnemyPositions)
        DrawDot(position, config->overlayEnemyDotSizePx, config->overlayEnemyDotColor);
    for (const Vec3& position : snapshot->simLootPositions)
        DrawDot(position, LootDot, Colors::White);
    if (HasPlayer(*snapshot))
        DrawDot(snapshot->simPlayerPos, config->overlayPlayerDotSizePx, config->overlayPlayerDotColor);
}

void BalanceSimOverlay::DrawLiveScene() const
{
    for (const Spawner* spawner : Scenes::FindAll<Spawner>()) {
        const bool isSpent = spawner->IsCleared() && spawner->stopSpawningAfterCleared;
        DrawDot(spawner->Position(), SpawnerDot, isSpent ? Color{0.6f, 0.6f, 0.6f} : SpawnerColor);
    }
    for (const Unit* unit : UnitCache::Instance().Values()) {
        if (!unit || !unit->IsAlive())
            continue;
        // Every living unit that is not the player gets the enemy's look.
        if (dynamic_cast<const PlayerController*>(unit))
            DrawDot(unit->Object().Position(), config->overlayPlayerDotSizePx, config->overlayPlayerDotColor);
        else
            DrawDot(unit->Object().Position(), config->overlayEnemyDotSizePx, config->overlayEnemyDotColor);
    }
}

void BalanceSimOverlay::DrawDot(Vec3 position, int size, Color color) const
{
    // Halving as a float keeps odd sizes whole: 7 reaches 3.5 to each side, where integer division
    // would draw only 6.
    const Vec2 center = ToMap(position);
    Gui::Fill(Rect::FromMinMax(center - size / 2.f, center + size / 2.f), color);
}

void BalanceSimOverlay::DrawLabel(Vec3 position, std::string_view text, Color color, std::vector<Rect>& taken) const
{
    const Gui::TextStyle style{10, color};
    const Vec2 size = Gui::TextBlock(text, style).Size();
    // Centres the text 11 units above the point, clear of the dot.
    Vec2 corner = ToMap(position) - Vec2(0, 11) - size / 2.f;
    // Only sideways is the label held inside the map. This comes before the overlap test, which
    // must see the final place.
    corner.x = Clamp(corner.x, mapRect.x, mapRect.Max().x - size.x);

    const Rect place = Rect::FromMinMax(corner, corner + size);
    // The earlier label wins, and the later one is dropped rather than moved; its dot is still
    // drawn.
    if (std::ranges::any_of(taken, [&place](const Rect& other) { return place.Overlaps(other); }))
        return;
    taken.push_back(place);
    Gui::Tag(corner, text, style);
}

Vec2 BalanceSimOverlay::ToMap(Vec3 position) const
{
    const Vec3 min = worldBounds->Min(), max = worldBounds->Max();
    // The world's z grows upwards on the map but GUI rows count downwards, hence the flip. In an
    // area from 0 to 20 on both axes, x = 5 and z = 15 give 0.25 and 0.25: a quarter from the left
    // and a quarter from the top.
    const Vec2 share{InverseLerp(min.x, max.x, position.x), 1 - InverseLerp(min.z, max.z, position.z)};
    return mapRect.Min() + share * mapRect.Size();
}

} // namespace Vardello::BalanceSimulator
