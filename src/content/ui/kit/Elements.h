#pragma once

#include "content/ui/kit/Caption.h"
#include "content/ui/kit/Node.h"

/// The plain pieces of a layout. Each adds a last child to the parent, and returns it.
namespace Vardello::Kit {

/// An empty rectangle in the middle of its parent, without a size: a placeholder, an anchor or a group.
Node AddNode(Node parent, std::string name);
/// These fit their children until they are given a size.
Node AddRow(Node parent, float spacing = Space::Gap, Align alignment = Align::MiddleCenter);
Node AddColumn(Node parent, float spacing = Space::Gap, Align alignment = Align::UpperCenter);
Node AddGrid(Node parent, Vec2 cellSize, int columns, float spacing = Space::Gap);
/// Takes the spare room of a row or column, pushing what follows to its end.
Node AddSpacer(Node parent);
/// A thin line across a column.
Node AddDivider(Node parent);

/// An Image of one of Looks, of an icon or of a texture.
Node AddImage(Node parent, std::string name, Sprite sprite = {});
/// A square RawImage; with an empty key it shows nothing until its view sets an icon.
Node AddIcon(Node parent, std::string_view key, float size);

/// One line that fits its text, and shrinks its type when it is given, or left, less room.
Node AddLabel(Node parent, const Caption& caption = {}, const TextFormat& type = Type::Label);
/// Wrapped lines that fill the width and fit the height; given a height, they shrink into it.
Node AddParagraph(Node parent, const Caption& caption = {}, const TextFormat& type = Type::Body);

} // namespace Vardello::Kit
