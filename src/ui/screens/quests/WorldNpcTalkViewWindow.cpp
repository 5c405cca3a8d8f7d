#include "ui/screens/quests/WorldNpcTalkViewWindow.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "foundation/ui/BobbingSign.h"
#include "foundation/ui/ScreenLabelBoard.h"
#include "ui/screens/quests/QuestsDialogWindow.h"
#include "world/interaction/InteractionSystem.h"

namespace Vardello::UI::Npc {

namespace Interaction = Vardello::Interaction;

namespace {

auto TalkTo(Ref<Npc> npc)
{
    return [npc] {
        if (npc)
            npc->Talk();
    };
}

/// Claims on the board the room that the sign takes on the screen over the whole of its bob, from its rest up to the
/// top, so that what keeps off it stands still while it bobs.
void ClaimBobbingWay(const SceneObject& sign, LabelSpreader& board)
{
    const Camera* camera = Camera::Main();
    const std::optional<Rect> span = camera ? BobbingSpanInViewport(sign, *camera) : std::nullopt;
    if (!span)
        return;
    const Vec2 pixels(camera->PixelSize());
    board.Claim(span->Center() * pixels, Vec2(span->width, span->height) / 2.f * pixels);
}

bool IsWithin(const SceneObject& object, const SceneObject* ancestor)
{
    for (const SceneObject* at = &object; at && ancestor; at = at->Parent())
        if (at == ancestor)
            return true;
    return false;
}

/// Claims on the board the room that the NPC's figure fills on the screen, his sign apart, so that the player sees
/// whom he talks to.
void ClaimFigure(const Vardello::Npc& npc, LabelSpreader& board)
{
    const Camera* camera = Camera::Main();
    std::optional<Bounds> figure;
    for (const Renderer* part : npc.Object().FindAllInChildren<Renderer>()) {
        if (!part->IsVisible() || IsWithin(part->Object(), npc.questSign))
            continue;
        if (figure)
            figure->Encapsulate(part->WorldBounds());
        else
            figure = part->WorldBounds();
    }
    if (camera && figure)
        board.Claim(camera->ScreenRectOf(*figure));
}

} // namespace

void NpcTalkView::Bind(Npc& npc)
{
    npcCurrent = npc;
    talkBtn->OnClick.Subscribe(*this, TalkTo(npc));
    content->SetActive(npc.ShowTalkView());
}

void NpcTalkView::Unbind()
{
    talkBtn->OnClick.Unsubscribe(*this);
    if (const Npc* npc = std::exchange(npcCurrent, nullptr))
        Interaction::Withdraw(npc->Object());
}

void NpcTalkView::Process()
{
    const auto* dialogue = Service<Quests::QuestsDialogWindow>::Get();
    const bool offered = npcCurrent->ShowTalkView() && !(dialogue && dialogue->IsOpen());
    content->SetActive(offered);
    if (offered)
        Interaction::Offer(
            {Interaction::InteractionType::NpcTalkInteraction, npcCurrent->Object(), TalkTo(npcCurrent)});
    else
        Interaction::Withdraw(npcCurrent->Object());
}

void NpcTalkView::Tick(const Camera& camera, const RectTransform& root)
{
    if (!content->IsActiveSelf())
        return;
    const SceneObject& point = npcCurrent->talkViewPoint ? *npcCurrent->talkViewPoint : npcCurrent->Object();
    Rt().SetAnchoredPosition(WorldToOverlay(camera, root, point.Position()));
}

void NpcTalkView::GiveWay(LabelSpreader& board)
{
    if (!content->IsActiveSelf())
        return;
    // It keeps off its NPC and the whole way of his sign, and the others keep off where it, he and the sign stand.
    ClaimFigure(*npcCurrent, board);
    if (const SceneObject* sign = npcCurrent->questSign)
        ClaimBobbingWay(*sign, board);
    PlaceOnBoardAt(Rt(), talkBtn->Rt().ScreenRect(), board);
}

void WorldNpcTalkViewWindow::OnOpen()
{
    OnScreenLabelTurn(LabelTurn::Marks).Subscribe(WhileOpen(), [this](LabelSpreader& board) {
        if (IsActiveAndEnabled())
            views.ForEach([&board](Npc&, NpcTalkView& marker) { marker.GiveWay(board); });
    });
    NpcCache& npcs = NpcCache::Instance();
    for (Npc* npc : npcs.Values())
        if (npc)
            OnNpcRegister(*npc);
    npcs.OnRegister.Subscribe(WhileOpen(), [this](const std::string&, Npc& added) { OnNpcRegister(added); });
    npcs.OnUnregister.Subscribe(WhileOpen(), [this](const std::string&, Npc& gone) { views.Remove(gone); });
}

void WorldNpcTalkViewWindow::OnUpdate()
{
    views.ForEach([](Npc&, NpcTalkView& marker) { marker.Process(); });
}

void WorldNpcTalkViewWindow::OnNpcRegister(Npc& npc)
{
    if (!npc.autoTalk)
        views.Add(npc, viewTemplate, *viewsRoot);
}

} // namespace Vardello::UI::Npc
