#pragma once

#include "engine/ui/Button.h"
#include "legacy/ui/world/WorldUIWindow.h"
#include "legacy/units/world/Npc.h"

namespace Content::Scripts::UI::New::Npc {

/// What a talk bubble shows of one NPC.
class WorldUINpcTalkData : public Helpers::New::WorldUIBaseData {
public:
    explicit WorldUINpcTalkData(Engine::Lifetime lifetime)
        : WorldUIBaseData(lifetime), IsVisible(lifetime, false), Npc(lifetime, Engine::Ref<Npcs::Npc>())
    {
    }
    /// The player stands at the NPC, and it could talk when he came.
    Engine::Atom<bool> IsVisible;
    Engine::Atom<Engine::Ref<Npcs::Npc>> Npc;
};

/// The clickable bubble over an NPC's head: a press opens the dialog of its quest to start, or of the first dialogue
/// step that waits for it.
class WorldUINpcTalkView : public Helpers::New::WorldUIBaseView<WorldUINpcTalkData> {
public:
    Engine::Ref<Engine::Button> button;
    /// Shown or hidden as a whole.
    Engine::Ref<Engine::RectTransform> content;

    /// Opens the dialog; nothing when the NPC has neither a quest to start nor a step waiting.
    void OnClick();

protected:
    void OnUpdateData() override;

private:
    /// Readies the dialog that a press would open.
    void ForeseeDialog() const;
};

/// The talk bubbles over the scene's NPCs, which add and remove themselves through its slot. Its bubble template
/// (worldUINpcTalkViewTemplate) is the base's viewTemplate, and its bubbles (worldUINpcTalkViews) are the base's Views.
class WorldNpcTalkWindow
    : public Helpers::New::WorldUIWindow<WorldNpcTalkWindow, Npcs::Npc, WorldUINpcTalkData, WorldUINpcTalkView>,
      public Npcs::INpcTalkBubbles {
public:
    /// Also fills the slot through which NPCs reach their bubbles.
    void RegisterService() override;
    void AddBubble(Npcs::Npc& npc) override { CreateView(npc); }
    void RemoveBubble(Npcs::Npc& npc) override { RemoveView(npc); }
    bool StepsBackUnderCover() const override { return true; }
    /// The bubbles that are shown now, for labels that must not cover them.
    std::vector<const Engine::RectTransform*> ShownBubbles() const;

    /// Labels of other windows that a bubble moving off its NPC's sign keeps clear of too, such as the buildings'
    /// popups, which rise above the bubbles where they meet; found afresh each frame, none unless the scene names them.
    std::function<std::vector<const Engine::RectTransform*>()> keepClearOfLabels;

protected:
    void RefreshData(Npcs::Npc& npc, WorldUINpcTalkData& record) override;
    /// Stands each shown bubble by its NPC's sign, over the whole of the sign's bob: over it, else beside it, the
    /// nearest place clear of her body, the player and a little room round his bar, and the HUD: the "!" of a quest to
    /// take shows beside the bubble that offers it, and the bubble reads as hers.
    void ArrangeViews(const Engine::RectTransform& screen) override;
    void OnDestroy() override;
};

} // namespace Content::Scripts::UI::New::Npc
