#include "legacy/ui/world/WorldNpcTalkWindow.h"

#include "engine/render/Camera.h"
#include "foundation/ui/BobbingSign.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/ui/quests/QuestsDialogWindow.h"
#include "legacy/ui/world/HealthBarStack.h"
#include "legacy/ui/world/LabelPlacement.h"
#include "legacy/ui/world/WorldLabelPlacer.h"

#include <limits>
#include <optional>

namespace Content::Scripts::UI::New::Npc {

using DataModels::NpcModel;
using DataModels::QuestModel;

namespace {

/// The quest that the dialog is about, and what closing it does.
struct Talk {
    std::shared_ptr<QuestModel> quest;
    std::function<void()> onClose;
};

std::optional<Talk> TalkOf(NpcModel& npc)
{
    if (const std::shared_ptr<QuestModel> quest = npc.Quest(); quest && quest->IsAvailableToStart())
        return Talk{quest, [model = Helpers::SharedModel(npc)] { model->StartQuest(); }};
    if (npc.DialogueSteps.empty() || !npc.DialogueSteps.front())
        return std::nullopt;
    const auto step = npc.DialogueSteps.front();
    std::shared_ptr<QuestModel> owner = step->Owner();
    if (!owner)
        return std::nullopt;
    return Talk{owner, [owner, step] { owner->AddProgress(step->RequiredToComplete()); }};
}

/// The room that a bubble keeps from the hero's bar, so that it reads as his NPC's, not as his own, and from the sign.
constexpr float BubbleRoom = 16;
/// Half the width of an NPC's body, in metres, that her bubble keeps off.
constexpr float HalfBody = 0.35f;

Engine::Rect Grown(const Engine::Rect& box, float by)
{
    return Engine::Rect::FromMinMax(box.Min() - Engine::Vec2(by), box.Max() + Engine::Vec2(by));
}

Engine::Rect Moved(const Engine::Rect& box, Engine::Vec2 by)
{
    return {box.x + by.x, box.y + by.y, box.width, box.height};
}

/// Where the NPC's body shows on the screen canvas, from her feet up to the foot of the sign over her head.
Engine::Rect BodyOnScreen(const Engine::Camera& camera, const Engine::RectTransform& screen, Engine::Vec3 feet,
                          const Engine::Rect& sign)
{
    const Engine::Vec3 side = camera.Object().Right() * HalfBody;
    const Engine::Vec2 left = Helpers::New::ScreenPointOf(camera, screen, feet - side),
                       right = Helpers::New::ScreenPointOf(camera, screen, feet + side);
    return Engine::Rect::FromMinMax(glm::min(left, right), Engine::Vec2(std::max(left.x, right.x), sign.Min().y));
}

/// The shift that takes a bubble to the nearest of its places by its NPC's sign that lies on no wall: over the sign,
/// or beside it on either side, each moved the shortest way off the walls; the shortest way off them from where it
/// stands when none of those is clear.
Engine::Vec2 ShiftBySign(const Engine::Rect& bubble, const Engine::Rect& sign, const Engine::RectTransform& screen,
                         const std::vector<Engine::Rect>& walls)
{
    const float level = sign.Center().y - bubble.Center().y;
    const Engine::Vec2 places[] = {
        {0, 0},
        {sign.Center().x - bubble.Center().x, sign.Max().y + BubbleRoom - bubble.Min().y},
        {sign.Min().x - BubbleRoom - bubble.Max().x, level},
        {sign.Max().x + BubbleRoom - bubble.Min().x, level},
    };
    std::optional<Engine::Vec2> best;
    float nearest = std::numeric_limits<float>::max();
    for (const Engine::Vec2& place : places) {
        const Engine::Rect moved = Moved(bubble, place);
        const Engine::Vec2 shift = place + Helpers::New::LabelPlacement::ShiftOffWalls(moved, screen, walls);
        const Engine::Rect placed = Moved(bubble, shift);
        const float away = Engine::Length(placed.Center() - sign.Center());
        if (away < nearest &&
            std::ranges::none_of(walls, [&placed](const Engine::Rect& wall) { return placed.Overlaps(wall); })) {
            best = shift;
            nearest = away;
        }
    }
    return best.value_or(Helpers::New::LabelPlacement::ShiftOffWalls(bubble, screen, walls));
}

} // namespace

void WorldUINpcTalkView::OnClick()
{
    Npcs::Npc* npc = Data()->Npc.Value();
    NpcModel* model = npc ? npc->Model() : nullptr;
    auto* dialog = Utils::Service<Quests::QuestsDialogWindow>::Get();
    if (!model || !dialog)
        return;
    std::optional<Talk> talk = TalkOf(*model);
    if (!talk)
        return;
    dialog->SetData(talk->quest->Key(), model->Key(), std::move(talk->onClose));
    dialog->Open();
}

void WorldUINpcTalkView::ForeseeDialog() const
{
    const Npcs::Npc* npc = Data()->Npc.Value();
    const NpcModel* model = npc ? npc->Model() : nullptr;
    if (auto* dialog = Utils::Service<Quests::QuestsDialogWindow>::Get(); model && dialog)
        dialog->ForeseeSpeaker(model->Key());
}

void WorldUINpcTalkView::OnUpdateData()
{
    Engine::React(ViewLifetime(), [this] {
        const bool shown = Data()->IsVisible.Value();
        content->Object().SetActive(shown);
        // The bubble shows when he may talk, so his dialog's first frame need not paint his portrait.
        if (shown)
            ForeseeDialog();
    });
    Engine::React(ViewLifetime(), [this] {
        button->OnClick.Clear();
        button->OnClick.Subscribe(*this, &WorldUINpcTalkView::OnClick);
    });
}

void WorldNpcTalkWindow::RegisterService()
{
    WorldUIWindow::RegisterService();
    Utils::Service<Npcs::INpcTalkBubbles>::Set(this);
}

std::vector<const Engine::RectTransform*> WorldNpcTalkWindow::ShownBubbles() const
{
    std::vector<const Engine::RectTransform*> shown;
    for (const WorldUINpcTalkView* view : Views())
        if (view && view->content && view->content->Object().IsActiveInHierarchy())
            shown.push_back(view->content);
    return shown;
}

void WorldNpcTalkWindow::RefreshData(Npcs::Npc& npc, WorldUINpcTalkData& record)
{
    record.Npc.SetValue(Engine::Ref<Npcs::Npc>(npc));
    record.IsVisible.SetValue(npc.ShowTalkView());
}

void WorldNpcTalkWindow::ArrangeViews(const Engine::RectTransform& screen)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    std::vector<Engine::Rect> walls = Helpers::New::LabelPlacement::PanelRooms(keepClearOf, screen);
    // The hero, from his feet up to his bar, stays in sight too.
    if (const std::optional<Helpers::New::ScreenFigure> figure = keepOffFigure ? keepOffFigure() : std::nullopt;
        figure && figure->label && figure->label->Object().IsActiveInHierarchy()) {
        const Engine::Rect bar = figure->label->BoundsWithChildren(screen.Object());
        const Engine::Vec2 feet = Helpers::New::ScreenPointOf(*camera, screen, figure->feet);
        walls.push_back(
            Grown(Engine::Rect::FromMinMax(glm::min(bar.Min(), feet), glm::max(bar.Max(), feet)), BubbleRoom));
    }
    for (const auto& others : {keepAbove, keepClearOfLabels})
        if (others)
            for (const Engine::RectTransform* other : others())
                if (other && other->Object().IsActiveInHierarchy())
                    walls.push_back(other->BoundsWithChildren(screen.Object()));
    for (WorldUINpcTalkView* view : Views()) {
        if (!view || !view->Data() || !view->content || !view->content->Object().IsActiveInHierarchy())
            continue;
        const Npcs::Npc* npc = view->Data()->Npc.Value().Get();
        const Engine::SceneObject* sign = npc ? npc->QuestSign.Get() : nullptr;
        const std::optional<Engine::Rect> span =
            sign ? Unit::BobbingSpanOnScreen(*sign, *camera, screen) : std::nullopt;
        if (!span)
            continue;
        // Over her head or beside her sign, the nearest that is clear: off her "!", her body and face, the hero and
        // his bar.
        std::vector<Engine::Rect> around = walls;
        around.push_back(*span);
        around.push_back(BodyOnScreen(*camera, screen, view->Data()->Position.Value(), *span));
        Engine::RectTransform& bubble = view->Rt();
        const Engine::Vec2 shift =
            ShiftBySign(view->content->BoundsWithChildren(screen.Object()), *span, screen, around);
        bubble.SetAnchoredPosition(bubble.AnchoredPosition() + shift);
    }
}

void WorldNpcTalkWindow::OnDestroy()
{
    if (Utils::Service<Npcs::INpcTalkBubbles>::Get() == this)
        Utils::Service<Npcs::INpcTalkBubbles>::Set(nullptr);
    WorldUIWindow::OnDestroy();
}

} // namespace Content::Scripts::UI::New::Npc
