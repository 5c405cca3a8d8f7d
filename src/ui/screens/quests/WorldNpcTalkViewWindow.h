#pragma once

#include "foundation/ui/SimWindowBase.h"
#include "ui/hud/overlays/WorldViews.h"
#include "world/npc/Npc.h"

namespace Engine {
class Button;
}

namespace Vardello {
class LabelSpreader;
}

namespace Vardello::UI::Npc {

using Vardello::Npc;

/// The talk button over an NPC. While it shows, the HUD's context button offers the same conversation.
class NpcTalkView final : public BaseView, public IWorldViewElement<Npc> {
public:
    /// All that is drawn.
    Ref<SceneObject> content;
    Ref<Button> talkBtn;

    void Bind(Npc& npc) override;
    void Unbind() override;
    /// Shows and offers the talk while the NPC has one for the player, and no conversation is under way.
    void Process();
    void Tick(const Camera& camera, const RectTransform& root) override;
    /// Moves it, after Tick, to the nearest place on the screen where it covers nothing placed on the board before it,
    /// such as its NPC's figure and sign and the hero's bar, and claims that.
    void GiveWay(LabelSpreader& board);

private:
    Ref<Npc> npcCurrent;
};

/// Keeps a talk button for every NPC that does not start talking by itself.
class WorldNpcTalkViewWindow final : public SimWindow<WorldNpcTalkViewWindow> {
public:
    Ref<RectTransform> viewsRoot;
    /// Carries an NpcTalkView.
    Template viewTemplate;

    bool IsConstant() const override { return true; }

private:
    void OnOpen() override;
    void OnClose() override { views.Clear(); }
    void OnUpdate() override;
    void OnAfterCamera() override { views.Tick(*viewsRoot); }

    void OnNpcRegister(Npc& npc);

    WorldViews<Npc, NpcTalkView> views;
};

} // namespace Vardello::UI::Npc
