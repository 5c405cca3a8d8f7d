/*
 * Builds the bar over a unit: its health, the strip of its defences and a preview of its loot.
 * HealthBarTemplate picks a size, tone and crest by the unit's kind, and BuildHealthBar turns them
 * into nodes and hands these to the UnitHealthBarView. Defence badges and loot items are passed on
 * as templates, to be made later. The badges take their colours from a single shared asset.
 */
#include "content/ui/UnitBars.h"

#include "content/ui/ComboParts.h"
#include "content/ui/kit/Kit.h"
#include "engine/scene/Resources.h"
#include "foundation/services/EnumNames.h"
#include "foundation/ui/Styles.h"
#include "ui/hud/overlays/EnemyDefenseViews.h"
#include "ui/hud/overlays/EnemyLootPreviewItemView.h"
#include "ui/hud/overlays/UnitHealthBarView.h"

namespace Vardello::Content {

using namespace Kit;

namespace {

struct BarLook {
    Vec2 size;
    Tone tone;
    /// An icon on its left end; empty for none.
    std::string_view crest{};
};

BarLook LookOf(HealthBarKind kind)
{
    switch (kind) {
    case HealthBarKind::Player:
        return {{156, 32}, Tones::Green};
    case HealthBarKind::Common:
        return {{116, 26}, Tones::Red};
    case HealthBarKind::Elite:
        return {{170, 32}, Tones::Orange, "ui_star"};
    case HealthBarKind::Boss:
        return {{290, 42}, Tones::Purple, "ui_crown"};
    case HealthBarKind::Crate:
        return {{84, 22}, Tones::Gold};
    case HealthBarKind::Objective:
        return {{170, 32}, Tones::Blue, "ui_shield"};
    }
    // Reached just for a value outside the enum. With no default case, a compiler can warn when a
    // new kind has no look.
    return {};
}

Template DefenseTechniqueTemplate()
{
    return Template("EnemyDefenseTechniqueView", [](SceneObject& root) {
        // The colour goes on a disc behind the icon, where it reads at a glance; a dyed emoji turns muddy.
        const Box disc{
            .radius = Box::Round, .bottom = Color::Hex(0xCCCCCC), .outline = 4, .outlineColor = Palette::Ink};
        Node badge = Node(root).Look(disc);
        auto& view = root.Add<EnemyDefenseTechniqueView>();
        view.iconColorStyle = AddStyle<RawImageColorStyle>(root, DefenseColors());
        Node icon = AddIcon(badge, {}, 0).Stretch();
        // The anchors cover the middle 72% of the badge, whatever its size, which is why the icon
        // is given no size of its own: a badge of 42 has an icon of about 30.
        icon.Rt().SetAnchors(Vec2(0.14f), Vec2(0.86f));
        view.icon = icon;
    });
}

Template LootPreviewItemTemplate()
{
    return Template("EnemyLootPreviewItemView", [](SceneObject& root) {
        Node item = Node(root).AsRow(0).FitWidth().FitHeight();
        auto& view = root.Add<EnemyLootPreviewItemView>();
        Node picture = AddLootIcon(item, 34);
        view.icon = picture["Icon"];
        view.rarityBackgroundStyle = picture["Rarity"];
        view.amountText = AddLabel(item, {}, Type::Outlined(25));
    });
}

Image& AddFill(Node track, std::string name, const Box& look)
{
    // The inset of 4 keeps the fill inside the track's outline, which is as wide. The fill
    // shortens towards its left end.
    auto& fill = AddImage(track, std::move(name), look).Stretch(4).Get<Image>();
    fill.SetFill(FillMethod::Horizontal, FillOrigin::Left);
    return fill;
}

void BuildHealthBar(SceneObject& root, const BarLook& look)
{
    constexpr float Radius = 10;
    Node content = AddNode(Node(root).Size(look.size.x, look.size.y), "Content").Stretch();
    // It stands on the unit's point, and so clear of the head.
    root.Get<RectTransform>().SetPivot({0.5f, 0});
    auto& view = root.Add<UnitHealthBarView>();
    view.content = content;

    content.Look(Box{.radius = Radius, .top = Color::Hex(0x2C2A5C), .outline = 4, .outlineColor = Palette::Ink});
    // Later children are drawn over earlier ones, so the trail and the heal show just where they
    // reach past the health fill.
    view.healthBackgroundFill = AddFill(content, "Trail", Looks::Flat(Color::Hex(0xFFF3C4), Radius - 4));
    view.healthHealFill = AddFill(content, "Heal", Looks::Flat(Tones::Green.dark, Radius - 4));
    view.healthFill =
        AddFill(content, "Fill", {.radius = Radius - 4, .top = look.tone.light, .bottom = look.tone.base});
    // The type grows with half the bar's height: 25 for a common bar 26 high, 33 for the boss's
    // 42.
    Node hp = AddLabel(content, {}, Type::Outlined(look.size.y * 0.5f + 12)).Named("Hp");
    view.healthText = hp.At(Align::MiddleCenter, 0, 1);
    // The crest is taller than the bar and stands out above and below: a bar of 42 has one of
    // about 67.
    if (!look.crest.empty())
        AddIcon(content, look.crest, look.size.y * 1.6f).CenterAt(Align::MiddleLeft, -4, 3);

    // One line holds both, so that a crowd's bars stay low, and clear of the bar so as not to hide its figure.
    constexpr float DetailsHeight = 42, DetailsGap = 10;
    // The row is placed by its centre, 10 + 42 / 2 = 31 above the bar's top, so its lower edge
    // keeps the gap of 10. This counts on the strip's icon size of 42 below.
    Node above = AddRow(content, 6).CenterAt(Align::UpperCenter, 0, DetailsGap + DetailsHeight / 2).Alpha(1);
    view.details = above;
    view.defenseContainer = AddDefenseStrip(above, 42);
    view.lootPreviewContainer = AddRow(above, 6).Named("LootPreview");
    view.lootItemPrefab = LootPreviewItemTemplate();
}

} // namespace

Template HealthBarTemplate(HealthBarKind kind)
{
    return Template("HealthBar." + EnumNames<HealthBarKind>::GetName(kind),
                    [kind](SceneObject& root) { BuildHealthBar(root, LookOf(kind)); });
}

Node AddDefenseStrip(Node parent, float iconSize)
{
    Node row = AddRow(parent, iconSize * 0.04f).Named("DefenseContainer");
    auto& strip = row.Add<EnemyDefenseStrip>();
    strip.defenseTechniquePrefab = DefenseTechniqueTemplate();
    strip.iconSize = iconSize;
    return row;
}

std::shared_ptr<const ColorStyleAsset> DefenseColors()
{
    // Found by name after the first call, so its users share one asset.
    return Resources::FindOrMake<ColorStyleAsset>("DefenseColors", [] {
        const ColorStyleAsset::Variants colors{
            {"strong", Color::Hex(0xFF4A55)}, {"weak", Color::Hex(0x5CF04A)}, {"neutral", Color::Hex(0xFFB43C)}};
        return std::make_shared<ColorStyleAsset>("DefenseColors", colors);
    });
}

Node AddLootIcon(Node parent, float size)
{
    Node picture = AddNode(parent, "Picture").Size(size);
    // Reaches 3 beyond the picture on each side and is added before the icon, so it shows as a rim
    // behind it: 44 for a picture of 38.
    AddRarityStyle<ImageSpriteStyle>(AddImage(picture, "Rarity").Stretch(-3),
                                     [](const Tone& tone) { return Looks::Pill(tone); });
    AddIcon(picture, {}, size).Stretch();
    return picture;
}

} // namespace Vardello::Content
