/*
 * Builds the parts that show a combo and records them in a ComboSummary or ComboEmblem, which the
 * calling window owns. AddComboHeading fills in the emblem, name, rarity, level and damage, and
 * AddTechniqueBadges the rest, so a window with the full summary calls both. Colours that depend
 * on rarity come from styles with a variant per rarity, while the colours of figures come from one
 * shared table.
 */
#include "content/ui/ComboParts.h"

#include "content/ui/kit/Kit.h"
#include "foundation/ui/Styles.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::Combos;

namespace {

// One technique's share in a combo: an icon, a value and a dividing line.
Template TechniqueBadgeTemplate()
{
    return Template("TechniqueBadge", [](SceneObject& root) {
        Node row = Node(root).AsRow(8);
        auto& view = root.Add<ComboDamageContributionView>();
        view.icon = AddIcon(row, {}, 58);
        view.valueText = AddLabel(row, {}, Type::Outlined(36)).Tint(Palette::Good);
        Node gap = AddNode(row, "Separator").Size(14, 44);
        AddImage(gap, "Line", Looks::Flat(Palette::Muted.WithAlpha(0.3f), 2)).Size(4, 44).At(Align::MiddleRight, -2);
        // The separator is the whole gap and not just the line, so switching it off takes the
        // space away too.
        view.separator = gap;
    });
}

} // namespace

// The inset and the tile's rounding grow with the size: at 240 the icon is inset by 31.2 a side
// and the tile gets 48, so an emblem looks alike at any size.
Node MakeComboEmblem(Node node, ComboEmblem& emblem, float size)
{
    // The node's own look is cleared, as the rarity style below provides the tile.
    node.Look({}).Size(size);
    emblem.icon = AddIcon(node, {}, size).Stretch(size * 0.13f);
    emblem.comboBackgroundSpriteStyle =
        AddRarityStyle<ImageSpriteStyle>(node, [size](const Tone& tone) { return Looks::Tile(tone, size * 0.2f); });
    return node;
}

Node AddComboHeading(Node parent, ComboSummary& summary)
{
    Node row = AddRow(parent, 30, Align::MiddleLeft).Named("Summary").FillWidth();
    MakeComboEmblem(AddNode(row, "Emblem"), summary.emblem, 240);
    Node texts = AddColumn(row, 6, Align::MiddleLeft).FillWidth();
    summary.comboNameText = AddLabel(texts, {}, Type::Outlined(60)).Named("Name");

    Node tags = AddRow(texts, 14, Align::MiddleLeft);
    // The tag is named, but the node kept is the label inside it, because the text colour style
    // has to sit on the text itself.
    Node rarity = AddTag(tags, {}, Tones::Night).Named("Rarity")["Label"];
    summary.comboRarityText = rarity;
    summary.comboRarityColorStyle =
        AddRarityStyle<TmpTextColorStyle>(rarity, [](const Tone& tone) { return tone.light; });
    summary.comboLevelText = AddTag(tags, {}, Tones::Night).Named("Level");

    summary.damageText = AddLabel(texts).Named("Damage");
    summary.comboStatColorStyle = ComboStatColors();
    return texts;
}

// The caption has a fixed width of 170, so the contents of several such rows begin at the same
// place. The name goes to the inner row that is returned.
Node AddCaptionedRow(Node parent, std::string name, const char* captionKey)
{
    Node row = AddRow(parent, Space::Tight, Align::MiddleLeft).FillWidth().Height(66);
    AddLabel(row, Loc(captionKey), Type::Outlined(34)).Width(170).AlignText(Align::MiddleLeft).Tint(Palette::Muted);
    return AddRow(row, 8, Align::MiddleLeft).Named(std::move(name)).FillWidth();
}

void AddTechniqueBadges(Node parent, ComboSummary& summary)
{
    Node badges = AddCaptionedRow(parent, "Techniques", "COMBO_MASTERY_BUTTON");
    summary.damageContributionContainer = badges;
    summary.damageContributionPrefab = TechniqueBadgeTemplate();
    // The hint stands in the same row as the badges, for a combo that has none.
    summary.noContributionHint =
        AddLabel(badges, Loc("COMBO_MASTERY_HINT"), Type::Note).Tint(Palette::Muted.WithAlpha(0.75f));
}

// The keys are names of figures, as in the value formats of the upgrade window. Each call makes a
// new asset.
std::shared_ptr<const ColorStyleAsset> ComboStatColors()
{
    return std::make_shared<ColorStyleAsset>(ColorStyleAsset("ComboStatColors", {{"Damage", Palette::Gold},
                                                                                 {"Cooldown", Palette::Info},
                                                                                 {"DPS", Tones::Orange.light},
                                                                                 {"Duration", Tones::Teal.light},
                                                                                 {"Rarity", Tones::Pink.light}}));
}

} // namespace Vardello::Content
