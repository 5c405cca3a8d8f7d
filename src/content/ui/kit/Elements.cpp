/*
 * Builds the basic pieces of a layout from AddNode, which creates the child object, by chaining
 * Node's setters onto it. Nothing is kept here: the returned Node is the caller's handle for
 * further chaining or wiring.
 */
#include "content/ui/kit/Elements.h"

#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Vardello::Kit {

Node AddNode(Node parent, std::string name)
{
    return parent.Object().AddChild(std::move(name));
}

Node AddRow(Node parent, float spacing, Align alignment)
{
    return AddNode(parent, "Row").AsRow(spacing, alignment);
}

Node AddColumn(Node parent, float spacing, Align alignment)
{
    return AddNode(parent, "Column").AsColumn(spacing, alignment);
}

Node AddGrid(Node parent, Vec2 cellSize, int columns, float spacing)
{
    return AddNode(parent, "Grid").AsGrid(cellSize, columns, spacing);
}

Node AddSpacer(Node parent)
{
    return AddNode(parent, "Spacer").Fill();
}

Node AddDivider(Node parent)
{
    return AddImage(parent, "Divider", Looks::Flat(Palette::Ink.WithAlpha(0.35f), Box::Round)).FillWidth().Height(6);
}

Node AddImage(Node parent, std::string name, Sprite sprite)
{
    return AddNode(parent, std::move(name)).Look(std::move(sprite));
}

Node AddIcon(Node parent, std::string_view key, float size)
{
    Node icon = AddNode(parent, "Icon").Size(size);
    // The RawImage is added even without a key, so that a view has a component to wire and set
    // later.
    icon.Add<RawImage>(key.empty() ? Sprite() : Icons::Get(key)).raycastTarget = false;
    return icon;
}

Node AddLabel(Node parent, const Caption& caption, const TextFormat& type)
{
    TextFormat format = type;
    // Type may shrink to 45% of its size: at 42 units it stops at 18.9.
    format.minSize = type.size * 0.45f;
    Node label = AddNode(parent, "Label").FitWidth().FitHeight();
    // A keyed label must start empty, because LocalisedLabel writes only over its own last text,
    // which is empty before its first refresh.
    label.Add<Text>(caption.isKey ? "" : caption.text, format);
    if (caption.isKey)
        label.Add<LocalisedLabel>(caption.text);
    return label;
}

Node AddParagraph(Node parent, const Caption& caption, const TextFormat& type)
{
    TextFormat format = type;
    format.wrap = true;
    // FillWidth replaces the width fit that AddLabel set; the height still fits the wrapped lines.
    return AddLabel(parent, caption, format).Named("Paragraph").FillWidth();
}

} // namespace Vardello::Kit
