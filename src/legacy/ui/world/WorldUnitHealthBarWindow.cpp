#include "legacy/ui/world/WorldUnitHealthBarWindow.h"

#include "engine/character/Character.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/util/FloatingNumber.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/core/MathExtension.h"
#include "legacy/ui/world/HealthBarStack.h"
#include "legacy/ui/world/LabelPlacement.h"
#include "legacy/ui/world/WorldLabelPlacer.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Player.h"
#include "legacy/units/systems/CrowdSystem.h"
#include "legacy/units/world/Npc.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace Content::Scripts::UI::New::Unit {

namespace MathExtension = Extensions::MathExtension;
using Utils::CharacterUnitCache;

namespace {

/// The room between a unit's head and its bar.
constexpr float Headroom = 0.3f;
/// The hero's face, in metres: how far below the top of his body its middle lies, and half its size.
constexpr float FaceBelowTop = 0.3f;
constexpr float HalfFace = 0.2f;
/// How long a bar that gives way takes to go wholly, and one that no longer does to come back.
constexpr float GivingWaySeconds = 0.1f;
constexpr float ComingBackSeconds = 0.2f;
/// What is left at once of a bar that gives way: too faint to hide what it lies under.
constexpr float GivenWay = 0.3f;
/// How opaque a bar stands at least for the player to read it.
constexpr float ReadableOpacity = 0.5f;
/// How much farther to the side of its point than below it a word kept off the bars may stand, in canvas units.
constexpr float WordSideStep = 90;

/// Up to five decimals, without trailing zeros, whatever the locale.
std::string Trimmed(double value)
{
    std::string text = fmt::format("{:.5f}", value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

bool DrawDebugStates()
{
    const auto& name = Utils::CoreConstants::GameProperties::Booleans::DrawUnitDebugStates;
    const auto* properties = Utils::Service<DataModels::GamePropertiesModel>::Get();
    return properties ? properties->Get(name) : name.DefaultValue;
}

/// Whole points, as a player counts them: what is left rounds up, so that a unit still standing never reads 0.
std::string Fraction(float current, float max)
{
    return MathExtension::Format(std::ceil(current)) + " / " + MathExtension::Format(std::round(max));
}

/// The box of the screen canvas over the unit's face, a little below the top of its body.
Engine::Rect FaceOnScreen(const Engine::Camera& camera, const Engine::RectTransform& screen, const Units::Unit& unit)
{
    const auto* body = unit.Object().Find<Engine::CapsuleCollider>();
    const Engine::Vec3 middle = unit.Position() + Engine::Axis::Up * ((body ? body->height : 2) - FaceBelowTop);
    const Engine::Vec3 right = camera.Object().Right() * HalfFace, up = camera.Object().Up() * HalfFace;
    Engine::Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Engine::Vec3& corner :
         {middle - right - up, middle + right - up, middle - right + up, middle + right + up}) {
        const Engine::Vec2 point = Helpers::New::ScreenPointOf(camera, screen, corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Engine::Rect::FromMinMax(min, max);
}

/// Where the player's body shows, in pixels: his collider's upright outline, as wide as the camera sees it.
Engine::Rect FigureInPixels(const Engine::Camera& camera, const Units::Unit& unit)
{
    const auto* body = unit.Object().Find<Engine::CapsuleCollider>();
    const Engine::Vec3 feet = unit.Position(), top = feet + Engine::Axis::Up * (body ? body->height : 2);
    const Engine::Vec3 side = camera.Object().Right() * (body ? body->radius : 0.5f);
    const Engine::Vec2 size(Engine::Screen::Size());
    Engine::Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Engine::Vec3& corner : {feet - side, feet + side, top - side, top + side}) {
        const Engine::Vec2 pixel = Engine::Vec2(camera.WorldToViewportPoint(corner)) * size;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Engine::Rect::FromMinMax(min, max);
}

/// Whether a text from the world point rises from the unit himself, such as the damage that he takes.
bool RisesFrom(const Units::Unit& unit, Engine::Vec3 point)
{
    const auto* body = unit.Object().Find<Engine::CapsuleCollider>();
    return Engine::Length(Engine::Flat(point - unit.Position())) <= (body ? body->radius : 0.5f);
}

} // namespace

std::string WorldUnitHealthBarWindow::DebugText(const Units::Unit& unit)
{
    const auto* state = unit.CurrentState();
    const float cooldown = unit.ComboOwner().GetClosestNotAvailableComboCooldown();
    return fmt::format("{}\n{} | {}\n{} | {}\n{}", state ? std::string(state->Name()) : std::string(),
                       cooldown == 0 ? std::string("Available") : Trimmed(cooldown), unit.Mana(),
                       Trimmed(unit.CrowdPriority), unit.IsCrowdAttacker() ? "True" : "False",
                       Trimmed(unit.AlertDelayBeforeAttack));
}

const Engine::RectTransform* WorldUnitHealthBarWindow::PlayerBar() const
{
    const Units::Player* player = Utils::Service<Units::Player>::Get();
    const WorldUIUnitHealthBarView* bar = player ? ViewOf(*player) : nullptr;
    return bar ? bar->content.Get() : nullptr;
}

std::vector<Engine::Rect> WorldUnitHealthBarWindow::BarsNearerThan(Engine::Vec3 point) const
{
    std::vector<Engine::Rect> nearer;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return nearer;
    const Engine::Vec3 eye = camera->Object().Position();
    for (const WorldUIUnitHealthBarView* view : Views())
        if (view && view->Data() && view->Shows() &&
            Engine::Length(view->Data()->Position.Value() - eye) < Engine::Length(point - eye))
            nearer.push_back(view->content->ScreenRect());
    return nearer;
}

std::vector<Engine::Rect> WorldUnitHealthBarWindow::ShownBars() const
{
    std::vector<Engine::Rect> shown;
    for (const WorldUIUnitHealthBarView* view : Views())
        if (view && view->Data() && view->Shows())
            shown.push_back(view->content->ScreenRect());
    return shown;
}

void WorldUnitHealthBarWindow::OnAwake()
{
    WorldUIWindow::OnAwake();
    // The blows of a crowd's fight float their texts among the bars of the units, up under the HUD, and over the
    // player when he stands in front of the one struck.
    Vardello::FloatingNumber::KeepClearOf([this](Engine::Vec3 point) {
        std::vector<Engine::Rect> obstacles = ShownBars();
        const Units::Player* player = Utils::Service<Units::Player>::Get();
        if (const Engine::Camera* camera = Engine::Camera::Main(); camera && player && !RisesFrom(*player, point))
            obstacles.push_back(FigureInPixels(*camera, *player));
        for (const Engine::RectTransform* words : textWalls)
            if (words && words->Object().IsActiveInHierarchy())
                obstacles.push_back(words->ScreenRect());
        const auto* main = Utils::Service<Helpers::New::MainCanvas>::Get();
        if (!main)
            return obstacles;
        const Engine::RectTransform& screen = main->RectTransform();
        const Engine::Vec2 canvas = screen.Size(), toPixels = Engine::Vec2(Engine::Screen::Size()) / canvas;
        for (const Engine::Rect& wall : Helpers::New::LabelPlacement::PanelRooms(hudWalls, screen))
            obstacles.push_back(Engine::Rect::FromMinMax((wall.Min() + canvas / 2.f) * toPixels,
                                                         (wall.Max() + canvas / 2.f) * toPixels));
        return obstacles;
    });
    CharacterUnitCache::Cache().OnRegister.Subscribe(*this, [this](Units::Unit& unit) { CreateView(unit); });
    CharacterUnitCache::Cache().OnUnregister.Subscribe(*this, [this](Units::Unit& unit) { RemoveView(unit); });
}

void WorldUnitHealthBarWindow::OnUpdate(ByController by)
{
    drawDebugStates = DrawDebugStates();
    WorldUIWindow::OnUpdate(by);
    for (Units::Unit* unit : deadUnits)
        if (unit)
            RemoveView(*unit);
    deadUnits.clear();
}

void WorldUnitHealthBarWindow::FillData(Units::Unit& unit, WorldUIUnitHealthBarData& record)
{
    record.IsVisible.SetValue(unit.IsVisible);
    record.CurrentHealth.SetValue(static_cast<float>(unit.Health()));
    record.MaxHealth.SetValue(static_cast<float>(unit.MaxHealth()));
    record.CurrentMana.SetValue(static_cast<float>(unit.Mana()));
    record.MaxMana.SetValue(static_cast<float>(unit.MaxMana()));
}

void WorldUnitHealthBarWindow::RefreshData(Units::Unit& unit, WorldUIUnitHealthBarData& record)
{
    if (unit.Character().IsDead()) {
        deadUnits.emplace_back(&unit);
        return;
    }
    FillData(unit, record);
    record.DebugInfo.SetValue(drawDebugStates ? DebugText(unit) : std::string());
}

Engine::Vec3 WorldUnitHealthBarWindow::PointOf(const WorldUIUnitHealthBarView& view) const
{
    Engine::Vec3 point = WorldUIWindow::PointOf(view);
    const Units::Unit* unit = ElementOf(view);
    const auto* body = unit ? unit->Object().Find<Engine::CapsuleCollider>() : nullptr;
    if (body)
        point.y += std::max(0.f, body->height + Headroom - view.Offset().y);
    return point;
}

HealthBarStack::Weight WorldUnitHealthBarWindow::WeightOf(const WorldUIUnitHealthBarView& view,
                                                          const Engine::RectTransform* playerBar) const
{
    if (view.content.Get() == playerBar)
        return HealthBarStack::Weight::Players;
    const Units::Unit* unit = ElementOf(view);
    const bool targeted = unit && unit->QuestMarker && unit->QuestMarker->IsActiveInHierarchy();
    return unit && (targeted || Crowd::CrowdSystem::IsCurrentAttacker(*unit)) ? HealthBarStack::Weight::Fought
                                                                              : HealthBarStack::Weight::Bystanders;
}

void WorldUnitHealthBarWindow::ArrangeViews(const Engine::RectTransform& screen)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    const Engine::RectTransform* playerBar = PlayerBar();
    HealthBarStack stack(*camera, screen, Helpers::New::LabelPlacement::PanelRooms(hudWalls, screen));
    if (const Units::Player* player = Utils::Service<Units::Player>::Get())
        stack.KeepMarkersOff(FaceOnScreen(*camera, screen, *player));
    for (const Npcs::Npc* npc : Utils::NpcsCache::Cache().Values())
        if (npc && npc->QuestSign)
            stack.AddMarker(*npc->QuestSign);
    std::vector<WorldUIUnitHealthBarView*> stacked;
    for (WorldUIUnitHealthBarView* view : Views()) {
        if (!view || !view->Data())
            continue;
        const Units::Unit* unit = ElementOf(*view);
        const Engine::SceneObject* marker = unit ? unit->QuestMarker.Get() : nullptr;
        if (view->content->Object().IsActiveInHierarchy()) {
            stack.AddBar(view->Rt(), PointOf(*view), WeightOf(*view, playerBar), marker);
            stacked.push_back(view);
        } else if (marker) {
            stack.AddMarker(*marker);
        }
    }
    const std::vector<bool> shows = stack.Settle();
    for (std::size_t i = 0; i < stacked.size(); ++i)
        stacked[i]->GiveWay(!shows[i]);
    KeepWordsOffBars(screen);
}

void WorldUnitHealthBarWindow::KeepWordsOffBars(const Engine::RectTransform& screen)
{
    std::vector<Engine::Rect> bars;
    for (const WorldUIUnitHealthBarView* view : Views())
        if (view && view->Data() && view->Shows())
            bars.push_back(view->content->BoundsWithChildren(screen.Object()));
    const Engine::Rect area = screen.LocalRect();
    for (Engine::RectTransform* word : textWalls) {
        if (!word)
            continue;
        auto home = std::ranges::find(wordHomes, word, [](const auto& entry) { return entry.first.Get(); });
        if (home == wordHomes.end())
            home =
                wordHomes.insert(wordHomes.end(), {Engine::Ref<Engine::RectTransform>(word), word->AnchoredPosition()});
        // A word that is still hidden is placed too, for it shows from the frame that it opens.
        // Below, then beside, then farther below: a word over the hero keeps near him.
        const Engine::Vec2 from = home->second;
        const float across = std::abs(from.y) + WordSideStep;
        for (const Engine::Vec2& place : {from, Engine::Vec2(-across, 0), Engine::Vec2(across, 0), from * 2.f,
                                          Engine::Vec2(-across, from.y), Engine::Vec2(across, from.y)}) {
            word->SetAnchoredPosition(place);
            const Engine::Rect box = word->BoundsWithChildren(screen.Object());
            const bool onScreen = area.Contains(box.Min()) && area.Contains(box.Max());
            if (onScreen && std::ranges::none_of(bars, [&box](const Engine::Rect& bar) { return box.Overlaps(bar); }))
                break;
        }
    }
}

void WorldUnitHealthBarWindow::Unsubscribe()
{
    CharacterUnitCache::Cache().OnRegister.Unsubscribe(*this);
    CharacterUnitCache::Cache().OnUnregister.Unsubscribe(*this);
}

void WorldUnitHealthBarWindow::OnDestroy()
{
    Vardello::FloatingNumber::KeepClearOf({});
    Unsubscribe();
    WorldUIWindow::OnDestroy();
}

void WorldUIUnitHealthBarView::GiveWay(bool yields)
{
    const float delta = Engine::Time::UnscaledDelta();
    opacity = yields ? std::max(0.f, std::min(opacity, GivenWay) - delta / GivingWaySeconds)
                     : std::min(1.f, opacity + delta / ComingBackSeconds);
    content->Object().GetOrAdd<Engine::CanvasGroup>().SetAlpha(opacity);
}

bool WorldUIUnitHealthBarView::Shows() const
{
    return content->Object().IsActiveInHierarchy() && opacity >= ReadableOpacity;
}

void WorldUIUnitHealthBarView::OnUpdateData()
{
    const Engine::Lifetime lifetime = ViewLifetime();
    Engine::React(lifetime, [this] { content->Object().SetActive(Data()->IsVisible.Value()); });
    Engine::React(lifetime,
                  [this] { health->SetText(Fraction(Data()->CurrentHealth.Value(), Data()->MaxHealth.Value())); });
    Engine::React(lifetime,
                  [this] { healthFill->SetFillAmount(Data()->CurrentHealth.Value() / Data()->MaxHealth.Value()); });
    Engine::React(lifetime, [this] { mana->SetText(Fraction(Data()->CurrentMana.Value(), Data()->MaxMana.Value())); });
    Engine::React(lifetime, [this] { manaFill->SetFillAmount(Data()->CurrentMana.Value() / Data()->MaxMana.Value()); });
    Engine::React(lifetime, [this] {
        const std::string lines = Data()->DebugInfo.Value().value_or("");
        debugInfo->SetText(lines);
        // Switched off, the lines take no room under the bar, which stacks with the others by its own height.
        debugInfo->Object().SetActive(!lines.empty());
    });
}

} // namespace Content::Scripts::UI::New::Unit
