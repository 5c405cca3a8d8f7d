/*
 * Mirrors the current snapshot into the scene on each update, with one list of cubes for each kind
 * of thing. Cubes are reused by index and not tied to a certain enemy or drop, so a cube may stand
 * for another one after the snapshot changes.
 */
#include "devtools/balance/BalanceSimGhostCubesView.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Vardello::BalanceSimulator {

void BalanceSimGhostCubesView::OnCreate()
{
    // All cubes share this mesh; Show sets their size through the scale.
    unitCube = MeshBuilder().Box(Vec3(0), Vec3(1)).Build();
}

void BalanceSimGhostCubesView::OnUpdate()
{
    // The cubes are destroyed, not hidden, and built again when the setting returns.
    if (!config->showWorldGhostCubes) {
        RemoveAll();
        return;
    }
    if (!snapshot)
        return;
    Show(playerCube, {&snapshot->simPlayerPos, 1}, config->ghostPlayerCubeSize, config->ghostPlayerCubeColor,
         "SimPlayerCube");
    Show(enemyCubes, snapshot->simEnemyPositions, config->ghostEnemyCubeSize, config->ghostEnemyCubeColor);
    Show(spawnerCubes, snapshot->simSpawnerPositions, config->ghostCubeSize, SpawnerColor);
    Show(lootCubes, snapshot->simLootPositions, config->ghostCubeSize, {1, 0.9f, 0.25f});
    Show(trainingCubes, snapshot->simTrainingStationPositions, config->ghostCubeSize, StationColor);
}

void BalanceSimGhostCubesView::Show(Cubes& cubes, std::span<const Vec3> positions, float size, Color color,
                                    const char* name)
{
    // The surplus objects must be destroyed before the resize, which would only drop the
    // references and leave the cubes in the scene.
    RemoveBeyond(cubes, positions.size());
    cubes.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Empty are the slots that the resize has just added and those whose cube has since been
        // destroyed.
        if (!cubes[i])
            cubes[i] = Object().AddChild(name).Add<MeshRenderer>(unitCube);
        cubes[i]->overrides.SetColor(MaterialProperty::BaseColor, color);
        SceneObject& cube = cubes[i]->Object();
        // A size of 0 takes the default one, and if that is 0 too, the cube still measures 0.01.
        cube.SetLocalScale(std::max(size > 0 ? size : config->ghostCubeSize, 0.01f));
        cube.SetPosition({positions[i].x, config->ghostCubeY, positions[i].z});
    }
}

void BalanceSimGhostCubesView::RemoveBeyond(Cubes& cubes, std::size_t count)
{
    for (; cubes.size() > count; cubes.pop_back())
        if (cubes.back())
            cubes.back()->Object().Destroy();
}

void BalanceSimGhostCubesView::RemoveAll()
{
    for (Cubes* cubes : {&playerCube, &enemyCubes, &spawnerCubes, &lootCubes, &trainingCubes})
        RemoveBeyond(*cubes, 0);
}

} // namespace Vardello::BalanceSimulator
