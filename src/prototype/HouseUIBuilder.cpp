/*
 * Builds the house upgrade window as a tree of UI objects and wires it into the HouseUI component.
 * Build picks a canvas, clears away the earlier panel and assembles the new one while it is
 * inactive; the window's fields have to be set before the panel is activated. BuildRow serves
 * twice, once for the hidden row in the panel and once as the builder inside the window's row
 * template.
 */
#include "prototype/HouseUIBuilder.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "prototype/SandboxUi.h"
#include "ui/hud/windows/HouseUI.h"
#include "ui/screens/upgrades/UpgradeRow.h"

namespace Vardello::Prototype {

namespace {

/// Sizes and places a rectangle from its parent's centre.
RectTransform& Place(SceneObject& object, Vec2 size, Vec2 position)
{
    auto& rect = object.Get<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

/// A label of the row: its size, place, font and colour.
Text& RowLabel(SceneObject& row, std::string name, Align alignment, Vec2 size, Vec2 position, float fontSize,
               Color color, bool bold = false)
{
    // A width of 0 leaves the layout element alone, since Place sets the size by hand.
    Text& text = HouseUIBuilder::CreateText(row, std::move(name), 0, alignment);
    Place(text.Object(), size, position);
    TextFormat format = text.Format();
    format.size = fontSize;
    format.bold = bold;
    text.SetFormat(format);
    text.SetColor(color);
    return text;
}

} // namespace

SceneObject& HouseUIBuilder::CreateUIObject(std::string name, SceneObject& parent)
{
    return RectTransform::Create(std::move(name), parent).Object();
}

Text& HouseUIBuilder::CreateText(SceneObject& parent, std::string name, float preferredWidth, Align alignment)
{
    // The name is copied here because it is used again as the text.
    SceneObject& object = CreateUIObject(name, parent);
    Text& text = object.Add<Text>(name, TextFormat{.size = 18, .alignment = alignment});
    auto& element = object.Add<LayoutElement>();
    if (preferredWidth > 0) {
        element.width = Sizing::Fit;
        // Equal limits pin the width whatever the text measures.
        element.minSize.x = element.maxSize.x = preferredWidth;
    }
    return text;
}

Canvas* HouseUIBuilder::EnsureCanvas()
{
    if (targetCanvas)
        return targetCanvas;
    if (Canvas* own = Object().Find<Canvas>())
        return own;
    // The choice is not stored in targetCanvas, so each call searches again; a canvas made below
    // can be found here next time.
    if (Canvas* first = Scenes::FindFirst<Canvas>())
        return first;
    return &SandboxUi::MakeScreenCanvas(SceneObject::Create("Canvas"));
}

void HouseUIBuilder::BuildRow(SceneObject& row)
{
    // The row may come from CreateUIObject or from the row template, so its rectangle is added if
    // missing.
    row.GetOrAdd<RectTransform>().SetSizeDelta({320, 70});
    row.Add<Image>().SetColor({0.12f, 0.12f, 0.16f, 0.9f});
    auto& element = row.Add<LayoutElement>();
    element.width = Sizing::Fill;
    auto& upgradeRow = row.Add<UpgradeRow>();

    upgradeRow.nameText =
        RowLabel(row, "Name", Align::MiddleLeft, {140, 22}, {-110, 20}, 14, {0.7f, 0.7f, 0.8f, 1}, true);
    upgradeRow.valueText = RowLabel(row, "Value", Align::MiddleLeft, {200, 20}, {-60, -5}, 12, Colors::White);
    upgradeRow.levelText = RowLabel(row, "Level", Align::MiddleLeft, {60, 18}, {-130, -25}, 10, {0.5f, 0.8f, 0.5f, 1});
    upgradeRow.nextValueText = RowLabel(row, "Next", Align::MiddleLeft, {200, 18}, {-60, -25}, 12, Colors::White);
    upgradeRow.costText = RowLabel(row, "Cost", Align::MiddleRight, {40, 20}, {120, -5}, 14, {1, 0.8f, 0.2f, 1}, true);

    SceneObject& button = CreateUIObject("UpgradeButton", row);
    Place(button, {30, 30}, {135, -25});
    button.Add<Image>().SetColor({1, 0.6f, 0.2f, 1});
    upgradeRow.upgradeButton = button.Add<Button>();
}

void HouseUIBuilder::Build()
{
    Canvas* canvas = EnsureCanvas();
    if (!canvas)
        return;
    // Destroyed at once, before a new panel takes the same name.
    if (SceneObject* old = canvas->Object().FindChild("HousePanel"))
        old->DestroyNow();

    // Built inactive, so that the window wakes with its fields wired.
    SceneObject& panel = SceneObject::CreateInactive("HousePanel", &canvas->Object());
    Place(panel.GetOrAdd<RectTransform>().Object(), {350, 420}, {0, 0});
    panel.Add<Image>().SetColor({0.22f, 0.24f, 0.28f, 0.95f});
    auto& window = panel.Add<UI::HouseUI>();

    SceneObject& titleBar = CreateUIObject("TitleBar", panel);
    // 60 high at 180, the bar spans 150 to 210, flush with the top of the 420 high panel; the list
    // below reaches up to 130.
    Place(titleBar, {350, 60}, {0, 180});
    titleBar.Add<Image>().SetColor({0.28f, 0.3f, 0.36f, 1});
    SceneObject& title = CreateUIObject("Title", titleBar);
    Place(title, {250, 60}, {-25, 0});
    title.Add<Text>("HOUSE", TextFormat{.size = 24, .bold = true, .alignment = Align::MiddleCenter});

    SceneObject& content = CreateUIObject("Content", panel);
    Place(content, {320, 260}, {0, 0});
    content.Add<VerticalLayoutGroup>().spacing = 12;

    SceneObject& rowTemplate = CreateUIObject("UpgradeRowPrefab", panel);
    BuildRow(rowTemplate);

    window.panel = panel;
    window.upgradesRoot = content;
    // Rows are built by running BuildRow, so changes made to the rowTemplate object do not reach
    // them.
    window.rowPrefab = Template("UpgradeRowPrefab", BuildRow);
    // Hidden before the panel is activated, so the sample row never shows.
    rowTemplate.SetActive(false);
    panel.SetActive(true);
    // A window already in the service slot keeps it.
    if (!Service<UI::HouseUI>::Get())
        window.RegisterService();
    Log::Info("[HouseUIBuilder] Created House UI");
}

} // namespace Vardello::Prototype
