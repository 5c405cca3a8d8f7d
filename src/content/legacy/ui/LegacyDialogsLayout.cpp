/*
 * Builds the death screen, the quest dialog and the NPCs' talk bubbles out of kit widgets. The
 * window functions share one order: create the root inactive, add the widgets and the window
 * component, store references to the widgets in the component, and activate the root last. The
 * component therefore wakes with its fields already filled; activating earlier would let it run on
 * empty references. The talk bubble is a template, which its window holds and which carries its
 * own view component.
 */
#include "content/legacy/ui/LegacyDialogsLayout.h"

#include "content/ui/kit/Kit.h"
#include "legacy/ui/DeathWindow.h"
#include "legacy/ui/WindowCloseBtn.h"
#include "legacy/ui/quests/QuestsDialogWindow.h"
#include "legacy/ui/world/WorldNpcTalkWindow.h"

namespace Vardello::Content::Legacy {

using namespace Kit;
using ::Content::Scripts::UI::Helpers::New::WindowCloseBtn;
using ::Content::Scripts::UI::New::DeathWindow;
using ::Content::Scripts::UI::New::Npc::WorldNpcTalkWindow;
using ::Content::Scripts::UI::New::Npc::WorldUINpcTalkView;
using ::Content::Scripts::UI::New::Quests::QuestsDialogWindow;

namespace {

/// The speaker stands on the speech bubble, his name plate on its upper rim.
constexpr Vec2 DialogStage{1020, 860};
// Measured from the stage's foot, the bubble takes 400, a gap 14 and the portrait 380, which makes
// 794 of the stage's 860. A taller bubble or portrait has to stay within the remaining 66 or the
// stage must grow too.
constexpr float BubbleHeight = 400;
constexpr float PortraitSize = 380;

} // namespace

DeathWindow& AddLegacyDeathWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyDeathWindow", &parent);
    const Frame dialog = AddDialog(MakeScreen(root, Order::Popup), Loc("DEATH_MENU_TITLE"),
                                   {.closing = Closing::None, .tone = Tones::Red});
    // The info paragraph starts empty and is reached through the window's field, while the title
    // and the button's label are fixed here.
    auto& window = root.Add<DeathWindow>();
    AddIcon(dialog.body, "ui_alert", 200);
    window.info = AddParagraph(dialog.body, {}, Type::Label).Named("Info").FillWidth();
    Node tip = AddWell(dialog.body).Named("Tip").FillWidth().AsRow(Space::Gap).Pad(Space::Wide, Space::Gap);
    AddIcon(tip, "ui_info", 72);
    window.tip = AddParagraph(tip).Named("Text").FillWidth().AlignText(Align::MiddleLeft);
    Node revive = AddButton(dialog.body, "Revive", Loc("DEATH_MENU_REVIVE"), Tones::Primary, "ui_refresh").Width(480);
    // The dialog is built with no closing control of its own, so this component on the revive
    // button is what lets the player leave the screen.
    revive.Add<WindowCloseBtn>();
    root.SetActive(true);
    return window;
}

QuestsDialogWindow& AddLegacyQuestsDialogWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyQuestsDialogWindow", &parent);
    Node screen = MakeScreen(root, Order::Window);
    auto& window = root.Add<QuestsDialogWindow>();
    // A tap anywhere goes on.
    Node everywhere = AddBackdrop(screen).Named("Continue").AsButton();
    window.continueBtn = everywhere;
    // At a scale of 1 the backdrop keeps its size while pressed; any other value would make the
    // whole screen's shade shrink or swell at a tap.
    window.continueBtn->pressedScale = 1;

    Node stage = AddNode(screen, "Stage").Size(DialogStage.x, DialogStage.y).At(Align::LowerCenter, 0, 130);
    AddImage(stage, "Bubble", Looks::Bubble()).Size(DialogStage.x, BubbleHeight).At(Align::LowerCenter);
    Node disc = AddImage(stage, "Portrait", Looks::Pill(Tones::Blue)).Size(PortraitSize);
    disc.At(Align::LowerCenter, 0, BubbleHeight + 14);
    window.npcIcon = AddIcon(disc, {}, PortraitSize - 12).At(Align::MiddleCenter);
    // Centred on the bubble's rim at 400 and 100 high, the plate covers 350 to 450, so it overlaps
    // the lowest 36 of the portrait, which begins at 414. It is added after the portrait so that
    // it lies in front. The width follows the name between 300 and 440.
    Node plate = AddImage(stage, "NamePlate", Looks::Raised(Tones::Blue)).Height(100).AsRow().Pad({36, 36, 4, 18});
    plate.MinSize(300, 0).MaxWidth(440).CenterAt(Align::LowerCenter, 0, BubbleHeight);
    window.npcName = AddLabel(plate, {}, Type::Outlined(48)).Named("NpcName");
    Node line = AddParagraph(stage, {}, {.size = 52, .alignment = Align::UpperLeft}).Named("Text").Tint(Palette::Ink);
    // The insets count from the stage's edges, not the bubble's: 860 - 400 + 76 = 536 from the top
    // and 56 from the bottom leave 268 for the words. Their top is at 324, just under the plate's
    // lower edge at 350.
    window.text = line.StretchX(52, 52).StretchY(DialogStage.y - BubbleHeight + 76, 56);

    Node prompt = AddRow(screen, Space::Tight).At(Align::LowerCenter, 0, 46);
    AddLabel(prompt, Loc("DIALOGUE_CONTINUE"), Type::Outlined(38)).Tint(Palette::Gold);
    AddIcon(prompt, "ui_right", 52);
    root.SetActive(true);
    return window;
}

Template LegacyNpcTalkViewTemplate()
{
    return Template("LegacyNpcTalkView", [](SceneObject& root) {
        auto& view = Node(root).Add<WorldUINpcTalkView>();
        view.offset = {0, 2.3f, 0};
        Node content = AddNode(root, "Content");
        const Box tail{.radius = 8, .top = Tones::Primary.dark, .outline = 6, .outlineColor = Palette::Ink};
        // A 44 square turned by 45 degrees is about 62 from corner to corner. It comes before the
        // button, which covers its upper part and leaves the lower corner showing as the tail's
        // point.
        AddImage(content, "Tail", tail).Size(44).CenterAt(Align::MiddleCenter, 0, 30).Rotate(45);
        Node talk = AddButton(content, "Talk", Loc("NPC_TALK_BUTTON"), Tones::Primary, "ui_quests");
        view.button = talk.Height(Space::Touch).At(Align::LowerCenter, 0, 24);
        view.content = content;
    });
}

WorldNpcTalkWindow& AddLegacyNpcTalkWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyNpcTalkWindow", &parent);
    Node screen = MakeScreen(root, Order::WorldOverlay + 50);
    auto& window = root.Add<WorldNpcTalkWindow>();
    // The window gets the canvas as its root and a template rather than finished bubbles, so both
    // have to be in place before the activation below.
    window.root = screen;
    window.viewTemplate = LegacyNpcTalkViewTemplate();
    root.SetActive(true);
    return window;
}

} // namespace Vardello::Content::Legacy
