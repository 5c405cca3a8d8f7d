#include "LegacyFightLabels.h"

#include "engine/character/Character.h"
#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "foundation/util/FloatingNumber.h"
#include "legacy/ui/MainCanvas.h"
#include "legacy/ui/shield/ShieldViews.h"
#include "legacy/ui/world/LabelPlacement.h"
#include "legacy/ui/world/WorldUnitHealthBarWindow.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Player.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/systems/CrowdSystem.h"
#include "legacy/units/systems/IFightView.h"
#include "legacy/units/world/Npc.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

namespace Testing {

namespace {

using namespace Engine;
namespace Scripts = ::Content::Scripts;
using Scripts::States::UnitStates;

/// The share of the smaller of two boxes that may lie under the other: less than a player notices.
constexpr float LittleOverlap = 0.1f;
/// How many cases of each kind a report names.
constexpr std::size_t CasesNamed = 6;
constexpr double CasesApart = 5;
/// How many of its own heights a bar may stand from its owner's head, as one stacked over another does.
constexpr float FarBars = 1.5f;
/// How long a text must stay in sight to be read before it may give way, in seconds.
constexpr double ReadSeconds = 0.5;
/// The hero's face, in metres: how far below the top of his body its middle lies, and half its size.
constexpr float FaceBelowTop = 0.3f;
constexpr float HalfFace = 0.2f;

bool Overlap(const Rect& a, const Rect& b)
{
    const Vec2 shared = glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min()), Vec2(0));
    return shared.x * shared.y > LittleOverlap * std::min(a.width * a.height, b.width * b.height);
}

/// The pixel at which the world point shows.
Vec2 PixelOf(const Camera& camera, Vec3 point)
{
    return Vec2(camera.WorldToViewportPoint(point)) * Vec2(Screen::Size());
}

/// The box of the screen, in pixels, about the world points.
Rect PixelBox(const Camera& camera, const std::vector<Vec3>& points)
{
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Vec3& point : points) {
        min = glm::min(min, PixelOf(camera, point));
        max = glm::max(max, PixelOf(camera, point));
    }
    return Rect::FromMinMax(min, max);
}

/// Where the glyphs of a marker show, in pixels; none while it is hidden or has no glyph.
std::optional<Rect> MarkerBox(const Camera& camera, const SceneObject* marker)
{
    if (!marker || !marker->IsActiveInHierarchy())
        return std::nullopt;
    std::vector<Vec3> corners;
    for (const Renderer* renderer : marker->FindAllInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner)
            corners.push_back(bounds.center +
                              bounds.extents * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
    }
    // One behind the camera is not seen, though its corners project somewhere.
    const bool behind =
        std::ranges::any_of(corners, [&camera](Vec3 corner) { return camera.WorldToViewportPoint(corner).z <= 0; });
    return corners.empty() || behind ? std::nullopt : std::optional<Rect>(PixelBox(camera, corners));
}

/// Where the hero's face shows, in pixels.
Rect FaceBox(const Camera& camera, const Scripts::Units::Player& hero)
{
    const auto* body = hero.Object().Find<CapsuleCollider>();
    const Vec3 middle = hero.Position() + Axis::Up * ((body ? body->height : 2) - FaceBelowTop);
    const Vec3 right = camera.Object().Right() * HalfFace, up = camera.Object().Up() * HalfFace;
    return PixelBox(camera, {middle - right - up, middle + right - up, middle - right + up, middle + right + up});
}

/// Where the hero's body shows, in pixels: his collider's upright outline, as wide as it is seen from the camera.
Rect FigureBox(const Camera& camera, const Scripts::Units::Player& hero)
{
    const auto* body = hero.Object().Find<CapsuleCollider>();
    const Vec3 feet = hero.Position(), top = feet + Axis::Up * (body ? body->height : 2);
    const Vec3 side = camera.Object().Right() * (body ? body->radius : 0.5f);
    return PixelBox(camera, {feet - side, feet + side, top - side, top + side});
}

/// The distance from a point to the nearest point of a box.
float DistanceTo(const Rect& box, Vec2 point)
{
    return Length(glm::max(glm::max(box.Min() - point, point - box.Max()), Vec2(0)));
}

struct Text {
    std::string words;
    Rect box;
    /// A text of the hero's own, such as the damage that he takes, rises over him.
    bool heros;
};

struct Bar {
    std::string owner;
    Rect box;
    Vec2 head;
};

/// Whether the quest asks for the unit or he attacks now: the fighters whose health the player watches.
bool IsFought(const Scripts::Units::Unit& unit)
{
    return (unit.QuestMarker && unit.QuestMarker->IsActiveInHierarchy()) ||
           Scripts::Crowd::CrowdSystem::IsCurrentAttacker(unit);
}

std::vector<Text> ShownTexts(const Scripts::Units::Player& hero)
{
    const auto* body = hero.Object().Find<CapsuleCollider>();
    const auto fromTheHero = [&](Vec3 origin) {
        return Length(Flat(origin - hero.Position())) <= (body ? body->radius : 0.5f);
    };
    std::vector<Text> texts;
    for (const Vardello::FloatingNumber* number : Scenes::FindAll<Vardello::FloatingNumber>())
        if (number->Object().IsActiveInHierarchy() && number->Opacity() > 0.5f && number->label)
            texts.push_back({number->label->GetText(), number->ScreenRect(), fromTheHero(number->Origin())});
    for (const auto* shield : Scenes::FindAll<Scripts::UI::New::Shield::ShieldView>())
        for (const SceneObject* flash : {shield->parryFlash.Get(), shield->blockFlash.Get()})
            if (flash && flash->IsActiveInHierarchy())
                if (const auto* rect = flash->Find<RectTransform>())
                    texts.push_back({flash->Name(), rect->ScreenRect(), true});
    // The same text may be found twice, through the pool.
    std::ranges::sort(texts, {}, [](const Text& text) { return std::pair(text.box.x, text.box.y); });
    const auto same = [](const Text& a, const Text& b) { return a.box.x == b.box.x && a.box.y == b.box.y; };
    texts.erase(std::unique(texts.begin(), texts.end(), same), texts.end());
    return texts;
}

/// The units whose bars would show, for they are visible, but have given way to others.
std::vector<const Scripts::Units::Unit*> BarsGivenWay()
{
    std::vector<const Scripts::Units::Unit*> units;
    if (const auto* window = Scripts::Utils::Service<Scripts::UI::New::Unit::WorldUnitHealthBarWindow>::Get())
        for (const auto& view : window->Views())
            if (view && view->Data() && view->content->Object().IsActiveInHierarchy() && !view->Shows())
                if (const Scripts::Units::Unit* unit = window->ElementOf(*view))
                    units.push_back(unit);
    return units;
}

std::vector<Bar> ShownBars(const Camera& camera)
{
    std::vector<Bar> bars;
    const auto* window = Scripts::Utils::Service<Scripts::UI::New::Unit::WorldUnitHealthBarWindow>::Get();
    if (!window)
        return bars;
    for (const auto& view : window->Views()) {
        if (!view || !view->Data() || !view->Shows())
            continue;
        const Scripts::Units::Unit* unit = window->ElementOf(*view);
        const std::string owner = !unit ? "?"
                                  : unit->UnitType() == Scripts::Units::Unit::UnitTypes::Player
                                      ? std::string("the hero")
                                      : std::string(unit->Object().Name());
        // Where the owner's head is now, once he has walked and been posed in this frame.
        const Vec3 head = window->PointOf(*view) - view->Data()->Position.Value() + (unit ? unit->Position() : Vec3());
        bars.push_back({owner, view->content->ScreenRect(), PixelOf(camera, head)});
    }
    return bars;
}

/// The parts of the screen, in pixels, where a head is hidden: beyond its edges, and under the HUD's panels that the
/// bars keep off.
std::vector<Rect> HiddenParts()
{
    const Vec2 size(Screen::Size());
    std::vector<Rect> parts{{-1e6f, -1e6f, 1e6f, 2e6f + size.y},
                            {size.x, -1e6f, 1e6f, 2e6f + size.y},
                            {-1e6f, -1e6f, 2e6f + size.x, 1e6f},
                            {-1e6f, size.y, 2e6f + size.x, 1e6f}};
    const auto* window = Scripts::Utils::Service<Scripts::UI::New::Unit::WorldUnitHealthBarWindow>::Get();
    const auto* main = Scripts::Utils::Service<Scripts::UI::Helpers::New::MainCanvas>::Get();
    if (!window || !main)
        return parts;
    const RectTransform& screen = main->RectTransform();
    const Vec2 canvas = screen.Size(), toPixels = size / canvas;
    for (const Rect& wall : Scripts::UI::Helpers::New::LabelPlacement::PanelRooms(window->hudWalls, screen))
        parts.push_back(
            Rect::FromMinMax((wall.Min() + canvas / 2.f) * toPixels, (wall.Max() + canvas / 2.f) * toPixels));
    return parts;
}

/// A frame system that lasts as long as its run, so that a new run adds its own.
struct AfterLayout {
    std::function<void()> look;
    AfterLayout()
    {
        AddFrameSystem(FramePhase::Layout, [this] {
            if (look)
                look();
        });
    }
};

} // namespace

void LegacyFightLabels::Watch()
{
    Global<AfterLayout, LegacyFightLabels>().look = [this] { Look(); };
}

void LegacyFightLabels::Look()
{
    const auto* hero = Scripts::Utils::Service<Scripts::Units::Player>::Get();
    const Camera* camera = Camera::Main();
    if (!hero || !hero->Spawner || !camera)
        return;
    ++counts.frames;
    seconds = Time::Now();
    FollowTexts();
    const std::vector<Text> texts = ShownTexts(*hero);
    const std::vector<Bar> bars = ShownBars(*camera);
    const Rect figure = FigureBox(*camera, *hero);
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b)
            if (Overlap(texts[a].box, texts[b].box)) {
                ++counts.textsOnTexts;
                Note(textCases, fmt::format("\"{}\" on \"{}\"", texts[a].words, texts[b].words));
            }
        for (const Bar& bar : bars)
            if (Overlap(texts[a].box, bar.box)) {
                ++counts.textsOnBars;
                Note(barCases, fmt::format("\"{}\" on the bar of {}", texts[a].words, bar.owner));
            }
        if (!texts[a].heros && Overlap(texts[a].box, figure)) {
            ++counts.textsOnTheHero;
            Note(figureCases, fmt::format("\"{}\" across the hero", texts[a].words));
        }
    }
    for (std::size_t a = 0; a < bars.size(); ++a)
        for (std::size_t b = a + 1; b < bars.size(); ++b)
            if (Overlap(bars[a].box, bars[b].box)) {
                ++counts.barsOnBars;
                Note(stackCases, fmt::format("the bar of {} on the bar of {}", bars[a].owner, bars[b].owner));
            }
    // A bar over a head beyond the screen's edge or under a panel of the HUD comes off them, as far as it must: that
    // the fighter stands there is the fault.
    const std::vector<Rect> hidden = HiddenParts();
    for (const Bar& bar : bars)
        if (const float away = DistanceTo(bar.box, bar.head);
            away > FarBars * bar.box.height &&
            std::ranges::none_of(hidden, [&bar](const Rect& part) { return part.Contains(bar.head); })) {
            ++counts.barsAway;
            Note(awayCases, fmt::format("the bar of {} {:.0f} px from his head", bar.owner, away));
        }
    if (const auto* view = Scripts::Utils::Service<Scripts::Crowd::IFightView>::Get())
        for (const Scripts::Units::Unit* unit : Scripts::Utils::CharacterUnitCache::Cache().Values())
            if (unit->Spawner == hero->Spawner && unit->StateIs(UnitStates::CombatEnemy()) &&
                !unit->Character().IsDead() && !view->ShowsClear(unit->Position())) {
                ++counts.waitingUnderTheHud;
                Note(hudCases,
                     fmt::format("{}, {}, {:.1f} m from the hero under the HUD", unit->Object().Name(),
                                 Scripts::Crowd::CrowdSystem::IsCurrentAttacker(*unit) ? "attacking" : "waiting",
                                 Length(Flat(unit->Position() - hero->Position()))));
            }
    for (const Scripts::Units::Unit* unit : BarsGivenWay()) {
        ++counts.barsGivenWay;
        if (IsFought(*unit)) {
            ++counts.foughtBarsGivenWay;
            Note(givenWayCases, fmt::format("the bar of {}, whom the hero fights, gave way", unit->Object().Name()));
        }
    }
    const Rect face = FaceBox(*camera, *hero);
    std::vector<std::pair<std::string, const SceneObject*>> markers;
    for (const Scripts::Units::Unit* unit : Scripts::Utils::CharacterUnitCache::Cache().Values())
        markers.emplace_back(unit->Object().Name(), unit->QuestMarker.Get());
    for (const Scripts::Npcs::Npc* npc : Scripts::Utils::NpcsCache::Cache().Values())
        markers.emplace_back(npc->npcKey, npc->QuestSign.Get());
    for (const auto& [owner, marker] : markers)
        if (const std::optional<Rect> box = MarkerBox(*camera, marker); box && Overlap(*box, face)) {
            ++counts.markersOnTheHero;
            Note(markerCases, fmt::format("the marker of {} on the hero's face", owner));
        }
}

void LegacyFightLabels::FollowTexts()
{
    std::map<const void*, Rising> seen;
    for (const Vardello::FloatingNumber* number : Vardello::FloatingNumber::Showing()) {
        if (!number->label)
            continue;
        // A pooled text that rises again rises from another point.
        const auto known = rising.find(number);
        Rising text = known != rising.end() && known->second.origin == number->Origin()
                          ? known->second
                          : Rising{number->Origin(), seconds, number->label->GetText().starts_with("Combo")};
        if (known == rising.end() || known->second.origin != number->Origin()) {
            ++counts.texts;
            counts.combos += text.combo;
        }
        if (number->GaveWay() && !std::exchange(text.settled, true) && seconds - text.since < ReadSeconds) {
            ++counts.textsGivenWay;
            counts.combosGivenWay += text.combo;
        }
        seen[number] = text;
    }
    rising = std::move(seen);
}

void LegacyFightLabels::Note(Cases& cases, const std::string& what) const
{
    // One case of a moment is enough: the next named is of another moment of the fights.
    if (cases.named.size() < CasesNamed && seconds > cases.last + CasesApart) {
        cases.named.push_back(fmt::format("{} at {:.1f} s", what, seconds));
        cases.last = seconds;
        if (onCaseNamed)
            onCaseNamed(fmt::format("legacy-fight-labels-{:.0f}s", seconds));
    }
}

std::string LegacyFightLabels::Report() const
{
    std::string text = fmt::format(
        "in {} frames of fights: texts on texts {}, texts on bars {}, texts across the hero "
        "{}, bars on bars {}, bars away from their owners {}, markers on the hero's face {}; "
        "enemies waiting under the HUD {}; of {} texts {} gave way before they could be read, of {} "
        "combos {}; bars given way {}, of whom the hero fights {}",
        counts.frames, counts.textsOnTexts, counts.textsOnBars, counts.textsOnTheHero, counts.barsOnBars,
        counts.barsAway, counts.markersOnTheHero, counts.waitingUnderTheHud, counts.texts, counts.textsGivenWay,
        counts.combos, counts.combosGivenWay, counts.barsGivenWay, counts.foughtBarsGivenWay);
    for (const Cases* cases :
         {&givenWayCases, &textCases, &barCases, &figureCases, &stackCases, &awayCases, &markerCases, &hudCases})
        for (const std::string& seen : cases->named)
            text += "\n  " + seen;
    return text;
}

} // namespace Testing
