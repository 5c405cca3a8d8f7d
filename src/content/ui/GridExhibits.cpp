/*
 * Adds three scroll grid test builders to the workshop's exhibits, each with a bar of buttons.
 * AddGridExhibit creates an inactive object, puts the builder and its bar on it, and returns an
 * entry whose command activates the object and builds the grid. The bar's buttons then apply
 * presets, refill the grid with another number of items, or clean up and deactivate the object
 * again. The grid leaves the bar's height free at the bottom of the screen.
 */
#include "content/ui/GridExhibits.h"

#include "content/ui/kit/Kit.h"
#include "foundation/ui/GridTestBuilders.h"

namespace Vardello::Content {

using namespace Kit;
using namespace Utils::UI::Test;

namespace {

constexpr float BarHeight = 330;
/// Few enough to leave the last line short, and nothing to scroll.
constexpr int FewItems = 11;

// A caption and a member function of the builder for each button. The parameter is the concrete
// builder, so a preset of another grid type does not compile.
template <class Builder>
using Presets = std::vector<std::pair<const char*, void (Builder::*)()>>;

Template NumberTile()
{
    return {"GridTestItem", [](SceneObject& root) {
                const Node tile = Node(root).Size(200).Look(Looks::Tile(Tones::Slate));
                root.Add<Utils::UI::Views::TestItemView>().label = AddLabel(tile, "", Type::Heading).Stretch();
            }};
}

// Adds one button and runs the command on each click. The caption also serves as the object's
// name, and the subscription is tied to the button itself.
void AddCommand(Node row, const std::string& caption, const Tone& tone, std::function<void()> command)
{
    Button& button =
        AddButton(row, caption, caption, tone).FillWidth().MinSize(Space::Touch, Space::Touch).Get<Button>();
    button.OnClick.Subscribe(button, std::move(command));
}

/// The builder lives on the bar's own object, so the commands never outlast it.
template <class Builder>
Exhibit AddGridExhibit(SceneObject& root, const std::string& name, const Presets<Builder>& presets)
{
    // Created inactive so that the builder can be set up first, and so that nothing shows until
    // the exhibit is opened.
    SceneObject& object = SceneObject::CreateInactive(name, &root);
    Builder& builder = object.Add<Builder>();
    builder.itemTemplate = NumberTile();
    builder.sortingOrder = Order::Banner;

    // One order above the grid's own, which keeps the bar on top of the tiles.
    const Node bar = AddPanel(MakeScreen(object, builder.sortingOrder + 1));
    bar.At(Align::LowerCenter).StretchX().Height(BarHeight).AsColumn(Space::Tight, Align::MiddleCenter).Pad(Space::Gap);
    const Node layouts = AddRow(bar, Space::Tight).FillWidth();
    for (const auto& [caption, preset] : presets)
        AddCommand(layouts, caption, Tones::Secondary, [&builder, apply = preset] { (builder.*apply)(); });

    const Node commands = AddRow(bar, Space::Tight).FillWidth();
    // The second count is the builder's default, read here once while the bar is built. With 11
    // items, the "4 wide" preset gives lines of 4, 4 and 3.
    for (const int count : {FewItems, builder.count})
        AddCommand(commands, fmt::format("{} items", count), Tones::Primary,
                   [&builder, count] { builder.Refill(count); });
    // Cleans up before deactivating, so that the next opening starts from an empty builder.
    AddCommand(commands, "Close", Tones::Danger, [&builder] {
        builder.CleanUp();
        builder.Object().SetActive(false);
    });

    // This command is kept in the exhibit list, outside the builder's object, so it holds a Ref
    // where the bar's buttons capture a plain reference.
    return {name, [builder = Ref<Builder>(builder)] {
                builder->Object().SetActive(true);
                builder->Build();
                // Has to follow Build, which creates the grid that is resized here.
                builder->GetGrid()->Rt().Stretch({.bottom = BarHeight});
            }};
}

} // namespace

// Appends to the list and leaves its existing entries alone. The builders live on children of
// root.
void AddGridExhibits(SceneObject& root, std::vector<Exhibit>& exhibits)
{
    using Vertical = VerticalGridTestBuilder;
    using Horizontal = HorizontalGridTestBuilder;
    using TwoWay = GridScrollTestBuilder;

    exhibits.push_back(AddGridExhibit<Vertical>(root, "Vertical grid",
                                                {{"Fit", &Vertical::Preset_FitByViewportWidth},
                                                 {"Max 600", &Vertical::Preset_FitByMaxRowWidth_600},
                                                 {"4 wide", &Vertical::Preset_FixedColumns_4},
                                                 {"1 wide", &Vertical::Preset_FixedColumns_1}}));
    exhibits.push_back(AddGridExhibit<Horizontal>(root, "Horizontal grid",
                                                  {{"Fit", &Horizontal::Preset_FitByViewportHeight},
                                                   {"Max 600", &Horizontal::Preset_FitByMaxColumnHeight_600},
                                                   {"3 high", &Horizontal::Preset_FixedRows_3}}));
    exhibits.push_back(AddGridExhibit<TwoWay>(root, "Two-way grid",
                                              {{"Fit", &TwoWay::Preset_FitByViewportWidth},
                                               {"Max 600", &TwoWay::Preset_FitByMaxRowWidth_600},
                                               {"6 wide", &TwoWay::Preset_FixedColumns_6}}));
}

} // namespace Vardello::Content
