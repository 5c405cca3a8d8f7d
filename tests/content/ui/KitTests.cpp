/*
 * Builds two sample screens out of the interface kit and checks them by drawing, tapping, dragging
 * and resizing. Small helpers each add one group of widgets to a page, and the two Build functions
 * put them together under a root. The tests hand such a builder to Show, which makes it into a
 * template and instantiates it. Names given to the nodes here, such as Fight, Claim or a card's
 * rarity, are the paths by which the tests later find them.
 */
#include "content/ui/kit/Kit.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/drawing/Overlay.h"
#include "support/EngineTest.h"

namespace Vardello::Kit {
namespace {

void AddButtons(Node page)
{
    Node row = AddRow(page);
    AddButton(row, "Fight", "Fight!", Tones::Primary, "Hands");
    AddPriceButton(row, "Buy", "Upgrade")["Price"].Get<Text>().SetText("<sprite name=gold> 1.2K");
    AddButton(row, "Ad", "×2", Tones::Advert, "ui_ad");
    row = AddRow(page);
    AddButton(row, "Locked", "Locked", Tones::Primary, "Lock").Get<Button>().SetInteractable(false);
    AddButton(row, "Narrow", "A long caption", Tones::Danger).Width(260);
    AddNotifyDot(AddIconButton(row, "Shop", "ui_shop"));
    Node combo = AddRoundButton(row, "Combo", "Legs", Tones::Orange, 150);
    AddRadialFill(combo, "Cooldown", Looks::Flat(Palette::Dim, Box::Round)).Get<Image>().SetFillAmount(0.65f);
    AddLabel(combo, "7", Type::Title).Stretch();
}

// The bar's fill and its caption are set apart and do not follow each other: 0.7 has to be matched
// by hand with 700 / 1000.
void AddGauges(Node page)
{
    Node row = AddRow(page, Space::Wide);
    AddChip(row, "gold", "12.5K");
    AddChip(row, "gems", "340");
    AddChip(row, "energy", "18/20");
    AddTag(row, "NEW");
    Node health = AddBar(page, "Health", Tones::Red, 56);
    health.Get<Slider>().SetValue(0.7f);
    health.Get<Text>().SetText("700 / 1000");
    row = AddRow(page).FillWidth();
    AddBar(row, "Experience", Tones::Blue, 30).Get<Slider>().SetValue(0.04f);
    AddSlider(row, "Volume").Get<Slider>().SetValue(0.4f);
}

void AddMap(Node parent)
{
    // The picture is larger than the frame and turned, so the round clip is what keeps its corners
    // from sticking out.
    Node frame = AddNode(parent, "Map").Size(260).Clip(Box::Round);
    // Eight by eight squares, coloured by the parity of column plus row: at uv (0.2, 0.1) that is
    // 1 + 0, odd, so the base green; at (0.3, 0.1) it is 2 + 0, so the light one.
    const auto checks = Texture::Paint({64, 64}, [](Vec2 uv) {
        return (FloorToInt(uv.x * 8) + FloorToInt(uv.y * 8)) % 2 ? Tones::Green.base : Tones::Green.light;
    });
    Node map = AddImage(frame, "Picture", Sprite(checks)).Size(400).Rotate(30);
    // The fog's alpha grows with the distance from (0.45, 0.45). With the radius of 0.2 set below,
    // it is clear up to 0.2, half as thick at 0.275 and full from 0.35 on.
    auto fog = std::make_shared<UiMaterial>("uniform float radius;\n"
                                            "vec4 Shade(vec2 uv) { return vec4(0.1, 0.1, 0.3, "
                                            "smoothstep(radius, radius + 0.15, length(uv - 0.45))); }");
    fog->SetFloat("radius", 0.2f);
    AddIcon(map, "", 0).Stretch().Get<RawImage>().SetMaterial(fog);
    AddIcon(map, "map_item_player", 64);
    // A child of the frame and not of the map, so it does not turn with the picture.
    AddImage(frame, "Rim", Looks::Ring(Palette::Ink, 8)).Stretch();
}

void AddList(Node page)
{
    const Scroll list = AddScrollList(AddWell(page).Fill(), "List");
    // The order matters to the clipping test: Common has to be in view at first, and None far
    // enough down to be cut off until the list is dragged.
    for (const char* rarity : {"Common", "Rare", "Epic", "Legendary", "Street", "None"}) {
        Node card = AddRowCard(list.content).Named(rarity).FillWidth();
        AddTile(card, "Hands", Tones::ForRarity(rarity), 140).Get<Text>().SetText("×12");
        Node lines = AddColumn(card, 4, Align::MiddleLeft).FillWidth();
        AddLabel(lines, std::string(rarity) + " tiger claw");
        AddLabel(lines, "Three quick strikes", Type::Note).Tint(Palette::Muted);
        AddButton(card, "Equip", "Equip", Tones::Secondary);
    }
}

void BuildSampleSheet(SceneObject& root)
{
    const Frame page = AddPage(MakeScreen(root, Order::Window), "Sample sheet", {.closing = Closing::ByOwner});
    AddButtons(page.body);
    AddGauges(page.body);
    AddSectionTitle(page.body, "Text and masks");
    Node row = AddRow(page.body).FillWidth();
    // Mixes Cyrillic, symbols, nested markup and a last tag that is never closed, so drawing the
    // sheet puts all of these through the text parser.
    AddParagraph(row, "Энергия полная — иди тренируйся! × · ■ <b>Bold</b>, <color=#8CF55A>green</color>, "
                      "<size=1.4em>large</size>, <voffset=0.3em>raised</voffset><space=30><sprite name=GEMS> <oops")
        .AlignText(Align::UpperLeft);
    AddMap(row);
    AddList(page.body);
}

void BuildRewardDialog(SceneObject& root)
{
    const Frame dialog = AddDialog(MakeScreen(root, Order::Popup), "Quest complete", {.closing = Closing::ByOwner});
    Node stage = AddNode(dialog.body, "Stage").Size(340);
    AddSunburst(stage, 620);
    AddIcon(stage, "vard_power", 320);
    AddParagraph(dialog.body, "The street is safe again. Tim has left a little something for you.");
    Node rewards = AddRow(AddWell(dialog.body).FillWidth());
    for (const char* key : {"gold", "gems", "health_potion", "exp"})
        AddTile(rewards, key, Tones::Blue, 180).Get<Text>().SetText("250");
    Node choices = AddRow(dialog.body).FillWidth();
    AddButton(choices, "Double", "Double", Tones::Advert, "ui_ad").FillWidth();
    AddButton(choices, "Claim", "Claim").FillWidth();
}

class KitTest : public Testing::EngineTest {
protected:
    // Takes a plain function pointer, so a lambda passed here cannot capture anything. A second
    // call adds its screen to the first instead of replacing it, which the covering test relies
    // on.
    void Show(void (*build)(SceneObject&))
    {
        Template("Sample", build).Instantiate();
        RunFor(0.3f);
    }

    // Call it before Show: the size goes into the options first, and the restart then takes it up.
    void Reopen(Vec2i size)
    {
        options.size = size;
        Restart();
    }
};

TEST_F(KitTest, TheSampleSheetDrawsInFewCallsAtAnySize)
{
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Reopen(size);
        Show(BuildSampleSheet);
        Screenshot(fmt::format("kit_sheet_{}", size.x));
        // Counted before the dialog opens, so the limit is for the sheet alone.
        EXPECT_LE(Global<Overlay>().DrawCallCount(), 24);
        Show(BuildRewardDialog);
        Screenshot(fmt::format("kit_dialog_{}", size.x));
    }
}

TEST_F(KitTest, ADialogCoversWhatIsUnderItAndAListClipsItsCards)
{
    Show(BuildSampleSheet);
    EXPECT_NO_THROW(ui.Tap("Common/Equip"));
    // The card exists, but the list clips it, so the tap has to fail until the drag brings it into
    // view.
    EXPECT_ANY_THROW(ui.Tap("None/Equip"));
    ui.Drag("List", {0, 900});
    RunFor(0.5f);
    EXPECT_NO_THROW(ui.Tap("None/Equip"));

    Show(BuildRewardDialog);
    EXPECT_ANY_THROW(ui.Tap("Fight"));
    EXPECT_NO_THROW(ui.Tap("Claim"));
}

TEST_F(KitTest, FramesStayInsideTheSafeAreaOfAnyScreen)
{
    Show([](SceneObject& root) { AddSheet(MakeScreen(root, Order::Window), "Sheet", {.closing = Closing::ByOwner}); });
    for (const Vec2i& size : {Vec2i(540, 1260), Vec2i(768, 1024), Vec2i(1600, 900)}) {
        Screen::SetSize(size);
        // Leaves 30 free on one side and 60 on the other: a height of 1260 gives an area from 30
        // to 1200. The uneven margins would show up a frame that is merely centred on the screen.
        Screen::SetSafeArea({0, 30, static_cast<float>(size.x), size.y - 90.f});
        // The sheet stays open through the change of size, so it needs frames to be laid out anew
        // before it is measured.
        Step(2);
        for (const char* part : {"Panel", "Close", "TitlePlate"}) {
            const Rect area = ui.Get(part).Get<RectTransform>().ScreenRect();
            EXPECT_TRUE(Screen::SafeArea().Contains(area.Min()) && Screen::SafeArea().Contains(area.Max())) << part;
        }
    }
}

TEST_F(KitTest, EveryIconIsDrawn)
{
    Reopen({1080, 1920});
    Show([](SceneObject& root) {
        Node screen = MakeScreen(root, Order::Window);
        AddBackdrop(screen, Looks::Panel());
        const std::vector<std::string> keys = Icons::Keys();
        // Gives each icon an equal share of 1000 by 1800, less 10 for spacing: 100 icons would get
        // √18000 − 10, about 124 a side.
        Node grid = AddGrid(screen, Vec2(std::sqrt(1000.f * 1800 / keys.size()) - 10), 0, 4).Stretch(20);
        for (const std::string& key : keys)
            AddIcon(grid, key, 0);
    });
    Screenshot("kit_icons");
}

} // namespace
} // namespace Vardello::Kit
