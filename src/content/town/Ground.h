#pragma once

#include "content/town/TownGrid.h"
#include "engine/render/MeshBuilder.h"

namespace Vardello::Content {

/// The ground in tiles, with the shade of buildings and props and the light of lamps baked into its colours.
std::shared_ptr<Mesh> BuildGroundMesh(const TownPlan& plan, const TownGrid& grid);
/// Adds what is painted on or grows from a district's ground: kerbs, road lines, court lines, tufts and flowers.
void AddGroundMarkings(MeshBuilder& mesh, const District& district, const TownGrid& grid);

} // namespace Vardello::Content
