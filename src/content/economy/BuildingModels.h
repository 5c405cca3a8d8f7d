#pragma once

#include "engine/render/MeshBuilder.h"
#include "foundation/Prelude.h"

// Each stands on the origin with its front to +z.
namespace Vardello::Content {

void ModelBed(MeshBuilder& mesh);
void ModelVendingMachine(MeshBuilder& mesh);
void ModelEnergyExchanger(MeshBuilder& mesh);
void ModelGoldMine(MeshBuilder& mesh);
void ModelHouse(MeshBuilder& mesh);

} // namespace Vardello::Content
