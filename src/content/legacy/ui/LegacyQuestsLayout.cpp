/*
 * Builds the quest log: a sheet with a scrolling list of quests above a card that details one
 * quest and its steps. The code lays out nodes and stores references to them in the window and row
 * views, leaving the texts empty for later. Quest and step rows come from two templates handed to
 * the window, together with the content nodes that receive them. The window's root stays inactive
 * until these references are set.
 */
#include "content/legacy/ui/LegacyQuestsLayout.h"

#include "content/ui/kit/Kit.h"
#include "legacy/ui/WindowCloseBtn.h"
#include "legacy/ui/quests/QuestsWindow.h"

namespace Vardello::Content::Legacy {

using namespace Kit;
using ::Content::Scripts::UI::Helpers::New::WindowCloseBtn;
using ::Content::Scripts::UI::New::Quests::QuestItemView;
using ::Content::Scripts::UI::New::Quests::QuestStepItemView;
using ::Content::Scripts::UI::New::Quests::QuestsWindow;

namespace {

constexpr Vec2 QuestRowSize{856, 128};
// Step rows are 52 narrower than quest rows (856 - 804), because their well lies inside the
// details card and not directly in the sheet's body.
constexpr Vec2 StepRowSize{804, 108};

/// A sunken well, and the column of rows in it that the window fills from the pool.
struct RowsWell {
    Node well;
    Node rows;
};

/// The rows scroll within the well: the story holds more quests, and a quest more steps, than a short screen shows.
RowsWell AddRowsWell(Node well, std::string name)
{
    // The outer well is returned beside the scrolled content, so a caller can lay something over
    // the list that does not scroll with its rows.
    return {well, AddScrollList(well, std::move(name), RectAxis::Vertical, Space::Tight).content};
}

Node AddCompletedOverlay(Node steps)
{
    // Added after the scroll list, the overlay comes later among the well's children and so lies
    // over the steps; at half opacity it still lets them show through.
    Node overlay = AddImage(steps, "CompletedOverlay", Looks::Flat(Palette::Ink.WithAlpha(0.5f), 32)).Stretch();
    Node stamp = AddImage(overlay, "Stamp", Looks::Raised(Tones::Green)).AsRow().Pad({50, 50, 20, 34}).Rotate(7);
    AddLabel(stamp, Loc("QUEST_LOG_COMPLETED"), Type::Title);
    return overlay;
}

} // namespace

Template LegacyQuestItemViewTemplate()
{
    return Template("LegacyQuestItemView", [](SceneObject& root) {
        Node card = AddImage(Node(root).Size(QuestRowSize.x, QuestRowSize.y), "Card", Looks::Flat(Colors::White, 30));
        // The card itself carries the button, so the view's click and background both refer to
        // this one node.
        card.Stretch().AsRow(Space::Gap).Pad({22, 26, 8, 18}).AsButton();
        auto& view = root.Add<QuestItemView>();
        view.click = card.Get<Button>();
        view.background = card;
        view.questName = AddLabel(card, {}, Type::Outlined(44)).Named("Title").FillWidth().AlignText(Align::MiddleLeft);
        Node done = AddImage(card, "Completed", Looks::Pill(Tones::Green)).Size(68);
        AddIcon(done, "ui_check", 48);
        view.completed = done;
    });
}

Template LegacyQuestStepItemViewTemplate()
{
    return Template("LegacyQuestStepItemView", [](SceneObject& root) {
        Node row = Node(root).Size(StepRowSize.x, StepRowSize.y).Look(Looks::Flat(Tones::Night.light, 24));
        auto& view = root.Add<QuestStepItemView>();
        Node socket = AddImage(row, "Socket", Looks::BarTrack()).Size(60).At(Align::MiddleLeft, Space::Gap, 0);
        // The check is as large as its socket, 60, and covers it. Only the check goes to the view,
        // so the socket remains when the check is hidden.
        Node check = AddImage(socket, "Completed", Looks::Pill(Tones::Green)).Size(60);
        AddIcon(check, "ui_check", 42);
        view.completeCheckMark = check;
        // The insets leave the text 804 - 104 - 16 = 684 wide and 108 - 5 - 5 = 98 high, clear of
        // the socket on the left.
        view.stepName = AddParagraph(row).Named("Title").StretchX(104, 16).StretchY(5, 5).AlignText(Align::MiddleLeft);
    });
}

QuestsWindow& AddLegacyQuestsWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyQuestsWindow", &parent);
    const Frame sheet =
        AddSheet(MakeScreen(root, Order::Window), Loc("QUESTS_LABEL_MAIN_WINDOW"), {.closing = Closing::ByOwner});
    sheet.close.Add<WindowCloseBtn>();
    auto& window = root.Add<QuestsWindow>();
    // This well has a fixed height, while the details card below fills what the sheet has left, so
    // a shorter screen takes its height from the steps.
    window.questsContent =
        AddRowsWell(AddImage(sheet.body, "QuestsWell", Looks::Well()).FillWidth().Height(560), "Quests").rows;

    Node details = AddCard(sheet.body).Named("Details").Fill().AsColumn(14);
    window.questName = AddLabel(details, {}, Type::Heading).Named("QuestName").FillWidth();
    const RowsWell steps = AddRowsWell(AddImage(details, "StepsWell", Looks::Well()).Fill(), "Steps");
    window.questStepsContent = steps.rows;
    window.completedQuestStepsOverlay = AddCompletedOverlay(steps.well);
    window.locatorBtn = AddButton(details, "Locate", Loc("QUEST_LOG_SHOW"), Tones::Primary, "ui_map").Width(420);
    window.questItemViewTemplate = LegacyQuestItemViewTemplate();
    window.questStepItemViewTemplate = LegacyQuestStepItemViewTemplate();
    root.SetActive(true);
    return window;
}

} // namespace Vardello::Content::Legacy
