/*
 * Checks how styles turn a variant's name or index into a change of the label. The fixture puts
 * one text and one colour style on an object; the tests then add an asset, a composite, a
 * localised text driven by variables, and formats looked up by name. A missing name leads to a
 * fallback value and not to an exception.
 */
#include "foundation/text/StyleColorExtensions.h"
#include "foundation/text/TmpTextFormatStyle.h"
#include "foundation/ui/StyleBindings.h"
#include "foundation/ui/Styles.h"
#include "support/EngineTest.h"

namespace Vardello {
namespace {

using namespace Tallomer::StyleComponents;

class StyleTest : public Testing::EngineTest {
protected:
    // Members are built in this order, and the two below add their components to this object.
    SceneObject& object = SceneObject::Create("Badge");
    Text& label = object.Add<Text>();
    ColorStyle& color = AddStyle<TmpTextColorStyle>(object, {{"weak", Colors::Green}, {"strong", Colors::Red}});
};

TEST_F(StyleTest, AssetReplacesOwnVariantsAndAnUnknownNameFallsBackToTheFirst)
{
    ExpectError("No style with name 'strong' at 'Badge' (asset: 'Rarity')");
    color.Apply("strong");
    EXPECT_EQ(label.GetColor(), Colors::Red);
    Color value;
    EXPECT_TRUE(color.TryGetStyleValue(1, value));
    EXPECT_EQ(value, Colors::Red);
    EXPECT_FALSE(color.TryGetStyleValue(2, value));
    EXPECT_FALSE(color.TryGetStyleValue(-1, value));

    color.asset = std::make_shared<ColorStyleAsset>("Rarity", ColorStyleAsset::Variants{{"Rare", Colors::Blue}});
    color.SetEnabled(false);
    // A disabled style ignores Apply, so the label stays red although the asset has this variant.
    color.Apply("Rare");
    EXPECT_EQ(label.GetColor(), Colors::Red);
    color.SetEnabled(true);
    // The asset has no such name, so its first variant, blue, is used; the style's own list no
    // longer counts.
    color.Apply("strong");
    EXPECT_EQ(label.GetColor(), Colors::Blue);
    EXPECT_TRUE(color.TryGetStyleValue(0, value));
    EXPECT_EQ(value, Colors::Blue);
    EXPECT_FALSE(color.TryGetStyleValue(1, value));
}

TEST_F(StyleTest, CompositeAppliesEveryChildThatItCan)
{
    ExpectError("Null child at 'Badge'");
    ExpectError("Style target is null on 'Badge'");
    ExpectError("No style with index '5' at 'Badge'");
    auto& sprite = AddStyle<ImageSpriteStyle>(object, {{"on", Box{}}});
    auto& compose = object.Add<StyleCompose>();
    // The object has no image, so the sprite child fails like the null one, and the colour after
    // them must still be applied.
    compose.data = {{"boss", {{nullptr, "on"}, {sprite, "on"}, {color, "strong"}}}};

    // Index 5 does not exist, so the first variant, boss, is applied.
    compose.Apply(5);
    EXPECT_EQ(label.GetColor(), Colors::Red);
}

TEST_F(StyleTest, ApplicatorFollowsTheStyleNameAndTheVariablesOfTheText)
{
    ExpectError("Key typo not exists at Badge");
    ViewBinding::SetLocalizeCallback([](const std::string& key) { return key == "FOE_boss" ? "Boss {hp} {x}" : key; });
    SceneObject& holder = SceneObject::CreateInactive("Bindings");
    auto& context = object.Add<StyleContext>();
    // Registered before the declared list is set, and its 9 wins over the hp declared there.
    context.RegisterVariable("hp", "9");
    context.variables = {{"state", "idle"}, {"kind", "boss"}, {"hp", "dropped"}};
    auto& text = AddStyle<TextLocalizeStyle>(object, {{"idle", "IDLE"}, {"fight", "FOE_{kind}"}});
    text.context = context;
    auto& applicator = holder.Add<StyleApplicator>();
    applicator.target = text;
    applicator.source = context.FindVariable("state");
    holder.SetActive(true);
    EXPECT_EQ(label.GetText(), "IDLE");

    // The variant gives FOE_{kind}, then FOE_boss, whose translation gets hp filled in; x names no
    // variable and stays as written.
    context.SetVariable("state", "fight");
    EXPECT_EQ(label.GetText(), "Boss 9 {x}");
    context.SetVariable("hp", "3");
    context.SetVariable("typo", "1");
    // The applicator stops with its holder, so the next hp no longer reaches the text.
    holder.SetActive(false);
    context.SetVariable("hp", "0");
    EXPECT_EQ(label.GetText(), "Boss 3 {x}");
}

TEST_F(StyleTest, LookupsByNameFallBackWhenTheAssetLacksIt)
{
    ExpectError("No style with name 'Flat' in 'Formats' style asset at 'Badge'");
    const auto formats = std::make_shared<TextStyleAsset>("Formats", TextStyleAsset::Variants{{"Percent", "+{0}%"}});
    auto& format = object.Add<TmpTextFormatStyle>(formats);
    format.Apply("Percent", "5");
    EXPECT_EQ(label.GetText(), "+5%");
    EXPECT_EQ(format.Format("Flat", "5"), "5");

    EXPECT_EQ(StyleColorExtensions::WrapColor(&color.variants, "strong", "7"), "<color=#FF0000FF>7</color>");
    EXPECT_EQ(StyleColorExtensions::WrapColor(&color.variants, "other", "7"), "7");

    auto& adapter = object.Add<Adapters::TextStyleAdapter>();
    adapter.styleAsset = formats;
    // Formats has no Flat, so the adapter returns its default value.
    adapter.styleName = std::make_shared<ViewVariable>("kind", "Flat");
    adapter.defaultValue = "none";
    EXPECT_EQ(adapter.Adapt(), "none");
}

} // namespace
} // namespace Vardello
