/*
 * Lays out the quest log and the small quest row of the HUD. The log's sheet has a list of quests
 * in a well at the top and a card with the chosen quest's heading, steps and rewards below it. The
 * helpers take the window by reference and store in its fields what they build, and the lists
 * receive item templates, from which rows are made later. A notice for an empty log lies over both
 * parts.
 */
#include "content/ui/QuestLogLayout.h"

#include "content/ui/HudRegions.h"
#include "content/ui/kit/Kit.h"
#include "content/ui/kit/ScrollGrids.h"
#include "foundation/ui/Styles.h"
#include "ui/screens/quests/QuestInfoHudView.h"
#include "ui/screens/quests/QuestLogItems.h"
#include "ui/screens/quests/QuestWindow.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::Quests;

namespace {

constexpr float WellPadding = 16;
constexpr Vec2 QuestItemSize{856, 128};
// Narrower than a quest's row, because the steps lie one card deeper in the sheet.
constexpr Vec2 StepItemSize{804, 108};

// A round badge with its icon at 0.7 of the size: a badge of 68 holds an icon of 47.6.
Node AddMark(Node parent, std::string name, std::string_view icon, const Tone& tone, float size)
{
    Node mark = AddImage(parent, std::move(name), Looks::Pill(tone)).Size(size);
    AddIcon(mark, icon, size * 0.7f);
    return mark;
}

Template QuestItemTemplate()
{
    return Template("QuestItemView", [](SceneObject& root) {
        Node card = MakeRowCard(Node(root).Size(QuestItemSize.x, QuestItemSize.y)).Pad({22, 26, 8, 18}).AsButton();
        card.Get<Button>().pressedScale = 0.98f;
        auto& view = root.Add<QuestItemView>();
        view.selectButton = card;
        // The two looks are picked by key, so the keys must agree with the names that the view
        // uses.
        view.bgStyle = AddStyle<ImageSpriteStyle>(
            root, {{"selected", Looks::Card(Tones::Gold)}, {"not_selected", Looks::Card(Tones::Slate)}});
        view.questIcon = AddIcon(card, {}, 84);
        view.title = AddLabel(card).Named("Title").FillWidth().AlignText(Align::MiddleLeft);
        // The title fills the width and so pushes the marks to the right end. Neither mark is
        // hidden here; which of them shows is up to the view.
        view.completedOverlay = AddMark(card, "Completed", "ui_check", Tones::Green, 68);
        view.failedOverlay = AddMark(card, "Failed", "ui_close", Tones::Red, 68);
    });
}

Template QuestStepTemplate()
{
    return Template("QuestStepItemView", [](SceneObject& root) {
        Node row = Node(root).Size(StepItemSize.x, StepItemSize.y).Look(Looks::Flat(Tones::Night.light, 24));
        auto& view = root.Add<QuestStepItemView>();
        // Both marks are as large as the socket, so the one that shows covers it whole.
        Node socket = AddImage(row, "Socket", Looks::BarTrack()).Size(60).At(Align::MiddleLeft, Space::Gap, 0);
        view.completeCheckMark = AddMark(socket, "Completed", "ui_check", Tones::Green, 60);
        view.failedCheckMark = AddMark(socket, "Failed", "ui_close", Tones::Red, 60);
        // The left inset of 104 keeps the text clear of the socket; of the row's 804 it leaves 684
        // for the text.
        view.title = AddParagraph(row).Named("Title").StretchX(104, 16).StretchY(5, 5).AlignText(Align::MiddleLeft);
    });
}

// Puts a one-column scroll grid into a well. The node between them holds the padding, so that rows
// scroll within it and not up to the well's edge.
VerticalGridScroll& AddList(Node well, std::string name, Template item)
{
    Node inside = AddNode(well, "Inside").Stretch(WellPadding);
    auto& grid = AddScrollGrid<VerticalGridScroll>(inside, std::move(name), std::move(item), Space::Tight);
    grid.SetFixedColumns(1);
    return grid;
}

void AddQuestHeading(Node details, QuestWindow& window)
{
    Node heading = AddRow(details).FillWidth();
    window.questIcon = AddTile(heading, {}, Tones::Blue, 132)["Icon"];
    window.questName = AddLabel(heading, {}, Type::Heading).Named("QuestName").FillWidth().AlignText(Align::MiddleLeft);
    Node distance = AddChip(heading, "ui_target").Named("Distance");
    // One chip fills two fields: the holder stands for the whole chip, the text for the label in
    // it.
    window.distanceHolder = distance;
    window.distanceText = distance;
    // In the place of the distance, which a finished quest has not got, and clear of its steps, which stay legible.
    Node done = AddImage(heading, "CompletedOverlay", Looks::Raised(Tones::Green)).AsRow().Pad({30, 30, 12, 20});
    AddLabel(done, Loc("QUEST_LOG_COMPLETED"), Type::Heading);
    window.completedQuestStepsOverlay = done.Rotate(-5);
}

void AddQuestSteps(Node details, QuestWindow& window)
{
    // Takes the height that the heading and the rewards leave in the card, so a taller screen
    // shows more steps.
    Node well = AddImage(details, "StepsWell", Looks::Well()).Fill();
    window.stepsGrid = AddList(well, "Steps", QuestStepTemplate());
}

void AddQuestRewards(Node details, QuestWindow& window)
{
    AddSectionTitle(details, Loc("QUEST_LOG_REWARDS"));
    Node footer = AddRow(details).FillWidth().Height(154);
    // No item template is passed here, unlike in the two lists above; the grid needs one before it
    // can show rewards.
    auto& rewards = AddScrollGrid<HorizontalGridScroll>(footer, "Rewards", {}, Space::Tight);
    rewards.SetFixedRows(1);
    window.rewardsGrid = rewards;
    window.showButton = AddButton(footer, "Show", Loc("QUEST_LOG_SHOW"), Tones::Primary, "ui_map").Width(310);
}

Node AddNoQuestsNotice(Node body)
{
    // Reaches 2 past the body on each side and stops touches, so that the list and the card
    // beneath can't be seen at the edges or pressed.
    Node notice = AddImage(body, "NoQuests", Looks::Well()).Stretch(-2).BlockTouches();
    notice.AsColumn(Space::Wide, Align::MiddleCenter).Pad(80);
    AddIcon(notice, "ui_quests", 220);
    AddParagraph(notice, Loc("QUEST_LOG_EMPTY"));
    return notice;
}

} // namespace

Template QuestInfoHudViewTemplate()
{
    return Template("QuestInfoHudView", [](SceneObject& root) {
        Node row =
            Node(root).Size(HudRegions::QuestRowSize.x, HudRegions::QuestRowSize.y).Look(Looks::Glass()).BlockTouches();
        // The icon spans 16 to 56 from the left, which is why the title begins at 62. The step
        // starts lower, at 48 from the top, and can use nearly the full width.
        AddIcon(row, "ui_quests", 40).At(Align::UpperLeft, 16, -8);
        auto& view = root.Add<QuestInfoHudView>();
        Node title = AddLabel(row, {}, Type::Small).Named("Title").StretchX(62, 16).StretchY(6, 74);
        view.questTitle = title.Tint(Palette::Gold).AlignText(Align::MiddleLeft);
        Node step = AddParagraph(row, {}, Type::Note).Named("Step").StretchX(20, 14).StretchY(48, 8);
        view.stepDescription = step.AlignText(Align::MiddleLeft);
    });
}

Template QuestWindowTemplate()
{
    return Template("QuestWindow", [](SceneObject& root) {
        // Closing is left to the owner, so the sheet's button is handed to the window, which has
        // to act on it.
        const Frame sheet =
            AddSheet(MakeScreen(root, Order::Window), Loc("QUEST_LOG_TITLE"), {.closing = Closing::ByOwner});
        auto& window = root.Add<QuestWindow>();
        window.closeButton = sheet.close;

        // Two paddings of 16 leave 468 for the list, so fewer than four rows of 128 show at once.
        Node quests = AddImage(sheet.body, "QuestsWell", Looks::Well()).FillWidth().Height(500);
        window.questGrid = AddList(quests, "Quests", QuestItemTemplate());

        Node details = AddCard(sheet.body).Named("Details").Fill().AsColumn(14);
        // The order of these three calls is the order of the parts down the card.
        AddQuestHeading(details, window);
        AddQuestSteps(details, window);
        AddQuestRewards(details, window);
        // Made last, so that it lies over the list and the details.
        window.noQuestsNotice = AddNoQuestsNotice(sheet.body);
    });
}

} // namespace Vardello::Content
