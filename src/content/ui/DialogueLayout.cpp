/*
 * Builds the dialogue window and the talk markers shown over the world. The dialogue has a
 * full-screen continue button at the back, then a stage with one bubble, then a prompt below.
 * Three stands share that stage, and each pairs an empty container with a template that
 * BuildSpeaker fills at its own horizontal offset and in its own tone. The marker window stores
 * BuildTalkMarker as a template, along with the root that the markers go under.
 */
#include "content/ui/DialogueLayout.h"

#include "content/ui/kit/Kit.h"
#include "ui/screens/quests/QuestsDialogWindow.h"
#include "ui/screens/quests/WorldNpcTalkViewWindow.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::Quests;

namespace {

/// The speakers stand on one speech bubble, which they share. Each one's view covers the whole stage.
constexpr Vec2 StageSize{1020, 860};
constexpr float BubbleHeight = 400;
constexpr float PortraitSize = 380;

// Builds one speaker's portrait, name plate and text. The x offset moves portrait and plate, while
// the text keeps the full width of the bubble.
void BuildSpeaker(SceneObject& root, float x, const Tone& tone)
{
    // Starts fully transparent; the view gets this node as its fade group and so controls when the
    // speaker appears.
    Node stage = Node(root).Alpha(0);
    auto& view = root.Add<DialogueView>();
    view.fadeGroup = stage;

    Box disc = Looks::Pill(tone);
    // Pale, so that no outfit is lost against it.
    disc.top = Lerp(disc.top, Colors::White, 0.75f);
    disc.bottom = Lerp(disc.bottom, Colors::White, 0.35f);
    disc.outline = 10;
    disc.outlineColor = Palette::Light;
    Node frame = AddImage(stage, "Portrait", disc).Size(PortraitSize);
    // The disc starts 14 above the bubble and ends at 414 + 380 = 794, within the stage's height
    // of 860.
    frame.At(Align::LowerCenter, x, BubbleHeight + 14);
    // A bust's round foot rests on the disc's rim.
    view.icon = AddIcon(frame, {}, PortraitSize - disc.outline).At(Align::MiddleCenter);

    Node plate = AddImage(stage, "NamePlate", Looks::Raised(tone)).Height(100).AsRow().Pad({36, 36, 4, 18});
    // Centred on the bubble's upper edge, half in and half out. With x at -280 the widest plate
    // spans -500 to -60, so it stays on the stage and clear of the right speaker's plate.
    plate.MinSize(300, 0).MaxWidth(440).CenterAt(Align::LowerCenter, x, BubbleHeight);
    view.npcName = AddLabel(plate, {}, Type::Outlined(48)).Named("Speaker");

    Node line = AddParagraph(stage, {}, {.size = 52, .alignment = Align::UpperLeft}).Named("Line").Tint(Palette::Ink);
    // The top inset is 860 - 400 + 76 = 536, so the text starts 76 below the bubble's upper edge.
    // The plate hangs 50 into the bubble, which leaves 26 between them.
    view.description = line.StretchX(52, 52).StretchY(StageSize.y - BubbleHeight + 76, 56);
}

QuestsDialogWindow::Stand AddStand(Node stage, const char* side, float x, const Tone& tone)
{
    // The lambda copies x and tone because the template is run after this call has returned.
    return {AddNode(stage, side).Stretch(), Template(fmt::format("DialogueView.{}", side),
                                                     [x, tone](SceneObject& root) { BuildSpeaker(root, x, tone); })};
}

void BuildTalkMarker(SceneObject& root)
{
    auto& view = Node(root).Add<UI::Npc::NpcTalkView>();
    Node content = AddNode(root, "Content");
    content.Add<PopIn>();
    // A square of 48 turned by 45 degrees reaches about 34 from its centre, so its lower corner
    // points just below the content's middle. The button is added later and covers the upper part.
    AddImage(content, "Tail", Box{.radius = 8, .top = Tones::Green.dark, .outline = 6, .outlineColor = Palette::Ink})
        .Size(48)
        .CenterAt(Align::MiddleCenter, 0, 32)
        .Rotate(45);
    Node button = AddButton(content, "Talk", Loc("NPC_TALK_BUTTON"), Tones::Primary, "NpcTalkInteraction");
    view.content = content;
    view.talkBtn = button.Height(Space::Touch).At(Align::LowerCenter, 0, 26);
}

} // namespace

Template QuestsDialogWindowTemplate()
{
    return Template("QuestsDialogWindow", [](SceneObject& root) {
        Node screen = MakeScreen(root, Order::Window + 10);
        auto& window = root.Add<QuestsDialogWindow>();

        // A tap anywhere continues. The shade leaves the speakers in the world visible, and buries the controls.
        Node everywhere = AddBackdrop(screen, Looks::Flat(Colors::Clear)).Named("Continue").AsButton();
        window.continueButton = everywhere;
        // The button fills the screen and carries the shade and the fade, so shrinking on a press
        // would visibly move both.
        window.continueButton->pressedScale = 1;
        const Color shade = Palette::Dim.WithAlpha(0.94f);
        AddImage(everywhere, "Shade", Looks::Flat(shade)).Height(760).At(Align::LowerCenter, 0, -4).StretchX(-4, -4);
        const Box fade{.top = shade.WithAlpha(0), .bottom = shade};
        // The shade ends at 760 - 4 = 756 and the fade starts at 755. The overlap of 1 avoids a
        // gap between them.
        AddImage(everywhere, "Fade", fade).Height(340).At(Align::LowerCenter, 0, 755).StretchX(-4, -4);

        // Raised by 130 to leave room for the continue prompt, which starts 46 above the bottom.
        Node stage = AddNode(screen, "Stage").Size(StageSize.x, StageSize.y).At(Align::LowerCenter, 0, 130);
        stage.Add<PopIn>();
        AddImage(stage, "Bubble", Looks::Bubble()).Size(StageSize.x, BubbleHeight).At(Align::LowerCenter);
        window.stands = {{DialogueSide::Solo, AddStand(stage, "Solo", 0, Tones::Purple)},
                         {DialogueSide::Left, AddStand(stage, "Left", -280, Tones::Blue)},
                         {DialogueSide::Right, AddStand(stage, "Right", 280, Tones::Orange)}};

        Node prompt = AddRow(screen, Space::Tight).At(Align::LowerCenter, 0, 46);
        AddLabel(prompt, Loc("DIALOGUE_CONTINUE"), Type::Outlined(38)).Tint(Palette::Gold);
        AddIcon(prompt, "ui_right", 52);
        prompt.Add<Pulse>(1.06f);
    });
}

Template WorldNpcTalkViewWindowTemplate()
{
    return Template("WorldNpcTalkViewWindow", [](SceneObject& root) {
        Node screen = MakeScreen(root, Order::WorldOverlay + 50);
        auto& window = root.Add<UI::Npc::WorldNpcTalkViewWindow>();
        window.viewsRoot = screen;
        window.viewTemplate = Template("NpcTalkView", BuildTalkMarker);
    });
}

} // namespace Vardello::Content
