#pragma once

#include "content/town/TownGrid.h"
#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"

namespace Vardello::Content {

/// Adds a building with its windows, shop front and roof.
void AddBuildingMesh(MeshBuilder& mesh, const BuildingPlan& building, const Palette& palette, RandomStream& random);
/// Adds a fence wherever a district's streets end at a garden, and a bank round its water.
void AddFences(MeshBuilder& mesh, const District& district, const TownGrid& grid);

} // namespace Vardello::Content
