#include "playthrough/PileCount.h"

#include "economy/slot_trainer/SlotTrainerPointer.h"
#include "engine/core/Frame.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "ui/hud/header/HeaderWindow.h"
#include "ui/hud/hud/HudWindow.h"
#include "ui/hud/overlays/ComboShardRewardPopupView.h"
#include "ui/hud/overlays/EnergyFullToast.h"
#include "ui/hud/overlays/UnitHealthBarView.h"
#include "ui/hud/overlays/WorldFloatingTextView.h"
#include "ui/hud/overlays/WorldLootUniversalView.h"
#include "ui/hud/overlays/WorldLootWindow.h"
#include "ui/hud/overlays/WorldOverlayWindow.h"
#include "ui/hud/overlays/WorldSpawnerWindow.h"
#include "ui/hud/overlays/WorldUnitHealthBarWindow.h"
#include "ui/screens/minimap/MinimapWindow.h"
#include "ui/screens/quests/WorldNpcTalkViewWindow.h"
#include "world/systems/QuestActiveStepPointerSystem.h"
#include "world/systems/SlotTrainerPointerSystem.h"

#include <fmt/format.h>

#include <limits>
#include <map>
#include <ranges>

namespace Testing {

namespace {

/// A touch of less than this, in pixels, is no pile.
constexpr float Slack = 1;

using Shape = PileCount::Shape;

struct Screenful {
    std::vector<Shape> bars, texts, hud;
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

bool Meet(const Rect& one, const Rect& other);

/// Only what shows on the screen, at least in part, counts; false for what does not.
bool Add(std::vector<Shape>& shapes, const SceneObject& object, Rect rect)
{
    if (!IsShown(object) || rect.width <= 0 || rect.height <= 0 || !Meet(rect, WholeScreen()))
        return false;
    shapes.push_back({KindOf(object), NameOf(object), rect});
    return true;
}

Rect ScreenRectOf(const SceneObject& object)
{
    return object.Get<RectTransform>().ScreenRect();
}

template <class Window>
const SceneObject* OpenWindow()
{
    const Window* window = Service<Window>::Get();
    return window && window->IsOpen() && window->Object().IsActiveInHierarchy() ? &window->Object() : nullptr;
}

/// The part of the rectangle that the masks over it let show; empty when none does.
Rect Unmasked(const SceneObject& object, Rect rect)
{
    for (const SceneObject* at = object.Parent(); at; at = at->Parent())
        if (at->Find<Mask>()) {
            const Rect window = at->Get<RectTransform>().ScreenRect();
            const Vec2 least = glm::max(rect.Min(), window.Min());
            const Vec2 most = glm::max(least, glm::min(rect.Max(), window.Max()));
            rect = Rect::FromMinMax(least, most);
        }
    return rect;
}

void CollectHud(Screenful& screen)
{
    const Vec2 size(Screen::Size());
    for (const SceneObject* window : {OpenWindow<UI::HudWindow>(), OpenWindow<UI::Header::HeaderWindow>(),
                                      OpenWindow<UI::Minimap::MinimapWindow>()})
        if (window)
            for (const Graphic* graphic : window->FindAllInChildren<Graphic>()) {
                const Rect rect = Unmasked(graphic->Object(), graphic->Rt().ScreenRect());
                // What covers much of the screen is a shade over the play, not a part of the HUD.
                if (graphic->Alpha() > 0.3f && rect.width * rect.height < size.x * size.y / 8)
                    Add(screen.hud, graphic->Object(), rect);
            }
}

template <class View>
void AddAll(std::vector<Shape>& shapes, const SceneObject* window, const std::function<Rect(const View&)>& rectOf)
{
    if (window)
        for (const View* view : window->FindAllInChildren<View>())
            Add(shapes, view->Object(), rectOf(*view));
}

void AddDistance(std::vector<Shape>& texts, const Text* distance)
{
    if (distance)
        Add(texts, distance->Object(), distance->Rt().ScreenRect());
}

/// The box that the arrow's meshes fill on the screen.
void AddArrow(std::vector<Shape>& texts, const SceneObject& arrow)
{
    const Camera* camera = Camera::Main();
    if (!camera || !arrow.IsActiveInHierarchy())
        return;
    for (const MeshRenderer* mesh : arrow.FindAllInChildren<MeshRenderer>()) {
        const Bounds bounds = mesh->WorldBounds();
        Vec2 least{std::numeric_limits<float>::max()}, most{std::numeric_limits<float>::lowest()};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec2 onScreen(camera->WorldToScreenPoint(bounds.center + bounds.extents * sign));
            least = glm::min(least, onScreen);
            most = glm::max(most, onScreen);
        }
        if (Add(texts, mesh->Object(), Rect::FromMinMax(least, most)))
            texts.back().isGuide = true;
    }
}

void CollectLabels(Screenful& screen)
{
    if (const auto* bars = OpenWindow<WorldUnitHealthBarWindow>())
        for (const UnitHealthBarView* bar : bars->FindAllInChildren<UnitHealthBarView>())
            if (bar->content)
                Add(screen.bars, *bar->content, ScreenRectOf(*bar->content));
    const SceneObject* overlay = OpenWindow<WorldOverlayWindow>();
    AddAll<WorldFloatingTextView>(screen.texts, overlay, [](const WorldFloatingTextView& text) {
        return text.IsFinished() ? Rect{} : text.ShownRect();
    });
    AddAll<EnergyFullToast>(screen.texts, overlay,
                            [](const EnergyFullToast& toast) { return toast.Rt().ScreenRect(); });
    // Its glow is meant to lie behind what is near.
    if (overlay)
        for (const ComboShardRewardPopupView* card : overlay->FindAllInChildren<ComboShardRewardPopupView>())
            for (const Graphic* part :
                 {static_cast<const Graphic*>(card->background.Get()), static_cast<const Graphic*>(card->label.Get())})
                if (part)
                    Add(screen.texts, part->Object(), part->Rt().ScreenRect());
    AddAll<WorldLootUniversalView>(screen.texts, OpenWindow<WorldLootWindow>(),
                                   [](const WorldLootUniversalView& loot) { return loot.Rt().ScreenRect(); });
    AddAll<WorldSpawnerView>(screen.texts, OpenWindow<WorldSpawnerWindow>(), [](const WorldSpawnerView& marker) {
        return marker.content && marker.content->IsActiveSelf() ? ScreenRectOf(*marker.content) : Rect{};
    });
    AddAll<UI::Npc::NpcTalkView>(screen.texts, OpenWindow<UI::Npc::WorldNpcTalkViewWindow>(),
                                 [](const UI::Npc::NpcTalkView& talk) {
                                     return talk.content->IsActiveSelf() ? talk.talkBtn->Rt().ScreenRect() : Rect{};
                                 });
    if (const auto* quests = Service<Systems::QuestActiveStepPointerSystem>::Get(); quests && quests->Pointer()) {
        AddDistance(screen.texts, quests->Pointer()->distanceText.Get());
        AddArrow(screen.texts, quests->Pointer()->Object());
    }
    if (const auto* gym = Service<Systems::SlotTrainerPointerSystem>::Get(); gym && gym->Pointer())
        AddDistance(screen.texts, gym->Pointer()->distanceText.Get());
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
        for (auto other = std::next(text); other != screen.texts.end(); ++other)
            if (Meet(text->rect, other->rect))
                Note(counts.textsOnTexts, "text on text", *text, &*other);
        for (const Shape& bar : screen.bars)
            if (Meet(text->rect, bar.rect))
                Note(counts.textsOnBars, "text on bar", *text, &bar);
    }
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
    const std::string pair = fmt::format("{}: {}{}{}", kind, one.kind, other ? " and " : "", other ? other->kind : "");
    if (byPair[pair]++ == 0)
        cases.push_back(fmt::format("{:.1f}s {} {}{} at {}{}", Time::UnscaledNow(), pair, one.name,
                                    other ? " " + other->name : "", Describe(one.rect),
                                    other ? " and " + Describe(other->rect) : std::string()));
}

std::string PileCount::Report() const
{
    const Counts& counts = tally->counts;
    std::string report =
        fmt::format("In {} frames: {} texts on texts, {} texts on bars, {} labels under the HUD, {} "
                    "cut off by the screen's edge\n",
                    counts.frames, counts.textsOnTexts, counts.textsOnBars, counts.underHud, counts.cutOff);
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
