#include "legacy/ui/world/WorldNpcTalkWindow.h"

#include "engine/render/Camera.h"
#include "foundation/ui/BobbingSign.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/ui/quests/QuestsDialogWindow.h"
#include "legacy/ui/world/LabelPlacement.h"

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

/// A span of the camera's viewport on the screen canvas, whose origin is its centre.
Engine::Rect OnCanvas(const Engine::Rect& viewport, const Engine::RectTransform& screen)
{
    const Engine::Vec2 canvas = screen.Size();
    return Engine::Rect::FromMinMax(viewport.Min() * canvas - canvas / 2.f, viewport.Max() * canvas - canvas / 2.f);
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
        walls.push_back(Engine::Rect::FromMinMax(glm::min(bar.Min(), feet), glm::max(bar.Max(), feet)));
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
        const std::optional<Engine::Rect> span = sign ? Vardello::BobbingSpanInViewport(*sign, *camera) : std::nullopt;
        if (!span)
            continue;
        std::vector<Engine::Rect> around = walls;
        around.push_back(OnCanvas(*span, screen));
        Engine::RectTransform& bubble = view->Rt();
        const Engine::Vec2 shift = Helpers::New::LabelPlacement::ShiftOffWalls(
            view->content->BoundsWithChildren(screen.Object()), screen, around);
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
