#pragma once

#include "content/ui/kit/Widgets.h"
#include "foundation/ui/GridScroll.h"

namespace Vardello::Kit {

/// A virtualised grid that fills the room it is in, with cells the size of the item template's root:
/// `window.quests = AddScrollGrid<VerticalGridScroll>(body, "Quests", QuestRow());`
template <class Grid>
Grid& AddScrollGrid(Node parent, std::string name, Template itemView, float spacing = Space::Gap, Padding padding = {})
{
    const RectAxis axis = std::is_same_v<Grid, HorizontalGridScroll> ? RectAxis::Horizontal : RectAxis::Vertical;
    Grid& grid = AddScrollView<Grid>(parent, std::move(name), axis);
    grid.horizontal = !std::is_same_v<Grid, VerticalGridScroll>;
    grid.itemViewTemplate = std::move(itemView);
    grid.spacing = Vec2(spacing);
    grid.padding = padding;
    return grid;
}

} // namespace Vardello::Kit
