#include "playthrough/PileCount.h"

#include "economy/slot_trainer/SlotTrainerPointer.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/core/Frame.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BobbingSign.h"
#include "foundation/ui/ScreenLabelBoard.h"
#include "foundation/util/FloatingNumber.h"
#include "ui/hud/header/HeaderWindow.h"
#include "ui/hud/hud/HudWindow.h"
#include "ui/hud/overlays/ComboShardRewardPopupView.h"
#include "ui/hud/overlays/EnergyFullToast.h"
#include "ui/hud/overlays/UnitHealthBarView.h"
#include "ui/hud/overlays/WorldFloatingTextView.h"
#include "ui/hud/overlays/WorldLootUniversalView.h"
#include "ui/hud/overlays/WorldLootWindow.h"
#include "ui/hud/overlays/WorldOverlayWindow.h"
#include "ui/hud/overlays/WorldPopupViews.h"
#include "ui/hud/overlays/WorldSpawnerWindow.h"
#include "ui/hud/overlays/WorldUnitHealthBarWindow.h"
#include "ui/screens/minimap/MinimapWindow.h"
#include "ui/screens/notifications/NotificationView.h"
#include "ui/screens/notifications/NotificationWindow.h"
#include "ui/screens/quests/WorldNpcTalkViewWindow.h"
#include "world/systems/QuestActiveStepPointerSystem.h"
#include "world/systems/SlotTrainerPointerSystem.h"

#include <fmt/format.h>

#include <limits>
#include <map>
#include <optional>
#include <ranges>

namespace Testing {

namespace {

/// A touch of less than this, in pixels, is no pile.
constexpr float Slack = 1;

using Shape = PileCount::Shape;

/// A pointer's distance, and where the pointer leads.
struct PointerDistance {
    Shape text;
    const SceneObject* target = nullptr;
};

struct Screenful {
    std::vector<Shape> bars, texts, hud;
    /// Banners fixed at the top of the screen, over the HUD: no text or bar may lie under them.
    std::vector<Shape> notices;
    std::vector<PointerDistance> distances;
};

std::string Describe(const Rect& rect)
{
    return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", rect.x, rect.y, rect.width, rect.height);
}

bool Meet(const Rect& one, const Rect& other)
{
    return one.x + Slack < other.x + other.width && other.x + Slack < one.x + one.width &&
           one.y + Slack < other.y + other.height && other.y + Slack < one.y + one.height;
}

/// Whether it shows: active, and neither it nor what holds it faded out.
bool IsShown(const SceneObject& object)
{
    if (!object.IsActiveInHierarchy())
        return false;
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (const auto* group = at->Find<CanvasGroup>(); group && group->Alpha() < 0.3f)
            return false;
    return true;
}

std::string NameOf(const SceneObject& object)
{
    const Text* text = object.Find<Text>() ? object.Find<Text>() : object.FindInChildren<Text>();
    return text ? fmt::format("\"{}\"", text->GetText()) : std::string();
}

std::string KindOf(const SceneObject& object)
{
    return object.Parent() ? object.Parent()->Name() + "/" + object.Name() : object.Name();
}

Rect WholeScreen()
{
    return {0, 0, float(Screen::Size().x), float(Screen::Size().y)};
}

/// Only what shows on the screen, at least in part, counts; false for what does not.
bool Add(std::vector<Shape>& shapes, const SceneObject& object, Rect rect)
{
    if (!IsShown(object) || rect.width <= 0 || rect.height <= 0 || !Meet(rect, WholeScreen()))
        return false;
    shapes.push_back({&object, rect});
    return true;
}

template <class Window>
const SceneObject* OpenWindow()
{
    const Window* window = Service<Window>::Get();
    return window && window->IsOpen() && window->Object().IsActiveInHierarchy() ? &window->Object() : nullptr;
}

void AddDrawn(std::vector<Shape>& shapes, const SceneObject& object)
{
    if (const std::optional<Rect> drawn = DrawnScreenRect(object))
        Add(shapes, object, *drawn);
}

void CollectHud(Screenful& screen)
{
    const Vec2 size(Screen::Size());
    const auto add = [&](const SceneObject* window, MaskedParts masked) {
        if (window)
            ForEachDrawnPart(*window, masked, [&](const SceneObject& part, const Rect& rect) {
                // What covers much of the screen is a shade over the play, not a part of the HUD.
                if (rect.width * rect.height < size.x * size.y / 8)
                    screen.hud.push_back({&part, rect});
            });
    };
    add(OpenWindow<UI::HudWindow>(), MaskedParts::Clipped);
    add(OpenWindow<UI::Header::HeaderWindow>(), MaskedParts::Clipped);
    // The map fills the whole of its round window.
    add(OpenWindow<UI::Minimap::MinimapWindow>(), MaskedParts::AsTheirWindow);
}

/// The box that the mesh's vertices fill on the screen, which for a flat shape turned to the camera is much less than
/// the one of its box in the world.
Rect DrawnOnScreen(const Camera& camera, const MeshRenderer& renderer)
{
    std::vector<Vec3> points;
    if (renderer.mesh)
        for (const Vertex& vertex : renderer.mesh->Vertices())
            points.push_back(renderer.Object().TransformPoint(vertex.position));
    return camera.ScreenRectOf(points);
}

/// Where a guide's meshes, such as the quest arrow's or a sign's, fill the screen: no label may cover it.
void AddGuide(std::vector<Shape>& texts, const SceneObject& guide)
{
    const Camera* camera = Camera::Main();
    if (!camera || !guide.IsActiveInHierarchy())
        return;
    for (const MeshRenderer* mesh : guide.FindAllInChildren<MeshRenderer>())
        if (Add(texts, mesh->Object(), DrawnOnScreen(*camera, *mesh)))
            texts.back().isGuide = true;
}

void AddBars(Screenful& screen)
{
    if (const auto* bars = OpenWindow<WorldUnitHealthBarWindow>())
        for (const UnitHealthBarView* bar : bars->FindAllInChildren<UnitHealthBarView>())
            if (bar->content)
                AddDrawn(screen.bars, *bar->content);
}

/// The numbers, the toasts, the alerts, the shard's card and the doors' popups over the fight.
void AddOverlayTexts(Screenful& screen)
{
    const SceneObject* overlay = OpenWindow<WorldOverlayWindow>();
    if (!overlay)
        return;
    for (const WorldFloatingTextView* text : overlay->FindAllInChildren<WorldFloatingTextView>())
        if (!text->IsFinished())
            AddDrawn(screen.texts, text->Object());
    for (const EnergyFullToast* toast : overlay->FindAllInChildren<EnergyFullToast>())
        AddDrawn(screen.texts, toast->Object());
    // Its glow is meant to lie behind what is near.
    for (const ComboShardRewardPopupView* card : overlay->FindAllInChildren<ComboShardRewardPopupView>())
        for (const Graphic* part :
             {static_cast<const Graphic*>(card->background.Get()), static_cast<const Graphic*>(card->label.Get())})
            if (part)
                Add(screen.texts, part->Object(), part->Rt().ScreenRect());
    for (const WorldDoorPopupView* popup : overlay->FindAllInChildren<WorldDoorPopupView>())
        AddDrawn(screen.texts, popup->Object());
    for (const WorldZoneLockPopupView* popup : overlay->FindAllInChildren<WorldZoneLockPopupView>())
        AddDrawn(screen.texts, popup->Object());
}

/// The loot's labels, the camps' countdowns and the talk buttons.
void AddMarks(Screenful& screen)
{
    if (const SceneObject* loot = OpenWindow<WorldLootWindow>())
        for (const WorldLootUniversalView* label : loot->FindAllInChildren<WorldLootUniversalView>())
            AddDrawn(screen.texts, label->Object());
    if (const SceneObject* camps = OpenWindow<WorldSpawnerWindow>())
        for (const WorldSpawnerView* marker : camps->FindAllInChildren<WorldSpawnerView>())
            if (marker->content)
                AddDrawn(screen.texts, *marker->content);
    if (const SceneObject* talks = OpenWindow<UI::Npc::WorldNpcTalkViewWindow>())
        for (const UI::Npc::NpcTalkView* talk : talks->FindAllInChildren<UI::Npc::NpcTalkView>())
            if (talk->content->IsActiveSelf())
                Add(screen.texts, talk->talkBtn->Object(), talk->talkBtn->Rt().ScreenRect());
}

/// The texts that rise from the world on their own, such as a campfire's heal.
void AddRisingTexts(Screenful& screen)
{
    for (const FloatingNumber* number : FloatingNumber::Showing())
        if (number->label && number->Opacity() >= 0.3f)
            Add(screen.texts, number->Object(), number->ScreenRect());
}

/// The banners that the notification window shows at the top, such as a zone's name.
void AddNotices(Screenful& screen)
{
    if (const SceneObject* notices = OpenWindow<UI::Notifications::NotificationWindow>())
        for (const UI::Notifications::NotificationView* notice :
             notices->FindAllInChildren<UI::Notifications::NotificationView>())
            AddDrawn(screen.notices, notice->Object());
}

/// The quest's arrow and the gym's, with their distances, and the signs over the people and the quests' targets.
void AddGuides(Screenful& screen)
{
    if (const auto* quests = Service<Systems::QuestActiveStepPointerSystem>::Get(); quests && quests->Pointer()) {
        const Systems::QuestStepPointer& arrow = *quests->Pointer();
        if (arrow.distanceText &&
            Add(screen.texts, arrow.distanceText->Object(), arrow.distanceText->Rt().ScreenRect()))
            screen.distances.push_back({screen.texts.back(), Systems::QuestActiveStepPointerSystem::FindTarget()});
        AddGuide(screen.texts, arrow.Object());
    }
    if (const auto* gym = Service<Systems::SlotTrainerPointerSystem>::Get(); gym && gym->Pointer()) {
        const SlotTrainer::SlotTrainerPointer& arrow = *gym->Pointer();
        if (arrow.distanceText &&
            Add(screen.texts, arrow.distanceText->Object(), arrow.distanceText->Rt().ScreenRect()))
            screen.distances.push_back({screen.texts.back(), arrow.station ? &arrow.station->Object() : nullptr});
        if (arrow.Object().IsActiveInHierarchy())
            for (const Image* icon : arrow.Object().FindAllInChildren<Image>())
                if (Add(screen.texts, icon->Object(), icon->Rt().ScreenRect()))
                    screen.texts.back().isGuide = true;
    }
    for (const BobbingSign* sign : BobbingSign::Shown())
        AddGuide(screen.texts, sign->Object());
}

void CollectLabels(Screenful& screen)
{
    AddBars(screen);
    AddOverlayTexts(screen);
    AddMarks(screen);
    AddRisingTexts(screen);
    AddNotices(screen);
    AddGuides(screen);
}

/// Whether the two are drawn near enough to be one place to go.
bool IsOnePlace(const SceneObject* one, const SceneObject* other)
{
    constexpr float Near = 2;
    return one && other && Length(one->Position() - other->Position()) < Near;
}

} // namespace

void PileCount::Watch()
{
    AddFrameSystem(FramePhase::Layout, [weak = std::weak_ptr(tally)] {
        if (const std::shared_ptr<Tally> tally = weak.lock(); tally && OpenWindow<UI::HudWindow>())
            tally->CountFrame();
    });
}

void PileCount::Tally::CountFrame()
{
    Screenful screen;
    CollectHud(screen);
    CollectLabels(screen);
    ++counts.frames;
    for (auto text = screen.texts.begin(); text != screen.texts.end(); ++text) {
        // Two guides stand in the world, where one may pass before the other, as the hero passes before a sign.
        for (auto other = std::next(text); other != screen.texts.end(); ++other)
            if (!(text->isGuide && other->isGuide) && Meet(text->rect, other->rect))
                Note(counts.textsOnTexts, "text on text", *text, &*other);
        for (const Shape& bar : screen.bars)
            if (Meet(text->rect, bar.rect))
                Note(counts.textsOnBars, "text on bar", *text, &bar);
    }
    for (const Shape& notice : screen.notices)
        for (const std::vector<Shape>* labels : {&screen.texts, &screen.bars})
            for (const Shape& label : *labels)
                if (Meet(notice.rect, label.rect))
                    Note(counts.textsOnTexts, "text on text", notice, &label);
    for (auto one = screen.distances.begin(); one != screen.distances.end(); ++one)
        for (auto other = std::next(one); other != screen.distances.end(); ++other)
            if (IsOnePlace(one->target, other->target))
                Note(counts.twiceTold, "one place told twice", one->text, &other->text);
    const Rect whole = WholeScreen();
    for (const std::vector<Shape>* labels : {&screen.texts, &screen.bars})
        for (const Shape& label : *labels) {
            if (label.isGuide)
                continue;
            if (const auto part =
                    std::ranges::find_if(screen.hud, [&](const Shape& hud) { return Meet(label.rect, hud.rect); });
                part != screen.hud.end())
                Note(counts.underHud, "under the HUD", label, &*part);
            const Rect& rect = label.rect;
            if (rect.x < -Slack || rect.y < -Slack || rect.Max().x > whole.width + Slack ||
                rect.Max().y > whole.height + Slack)
                Note(counts.cutOff, "cut off", label, nullptr);
        }
}

void PileCount::Tally::Note(int& count, const char* kind, const Shape& one, const Shape* other)
{
    ++count;
    const std::string pair =
        fmt::format("{}: {}{}{}", kind, KindOf(*one.object), other ? " and " : "", other ? KindOf(*other->object) : "");
    if (byPair[pair]++ == 0)
        cases.push_back(fmt::format("{:.1f}s {} {}{} at {}{}", Time::UnscaledNow(), pair, NameOf(*one.object),
                                    other ? " " + NameOf(*other->object) : "", Describe(one.rect),
                                    other ? " and " + Describe(other->rect) : std::string()));
}

std::string PileCount::Report() const
{
    const Counts& counts = tally->counts;
    std::string report = fmt::format("In {} frames: {} texts on texts, {} texts on bars, {} labels under the HUD, {} "
                                     "cut off by the screen's edge, {} distances to a place told twice\n",
                                     counts.frames, counts.textsOnTexts, counts.textsOnBars, counts.underHud,
                                     counts.cutOff, counts.twiceTold);
    report += "The first of each kind:\n";
    for (const std::string& line : tally->cases)
        report += "  " + line + "\n";
    std::vector<std::pair<int, std::string>> common;
    for (const auto& [pair, count] : tally->byPair)
        common.emplace_back(count, pair);
    std::ranges::sort(common, std::greater{});
    report += "The most frequent:\n";
    for (const auto& [count, pair] : common | std::views::take(12))
        report += fmt::format("  {} frames: {}\n", count, pair);
    return report;
}

} // namespace Testing
