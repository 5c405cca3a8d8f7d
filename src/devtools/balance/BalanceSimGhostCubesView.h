#pragma once

#include "devtools/balance/BalanceSimView.h"

#include <span>

namespace Engine {
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace Vardello::BalanceSimulator {

/// Shows the simulated player, enemies, spawners, drops and stations as coloured cubes in the real level.
class BalanceSimGhostCubesView final : public Component, public BalanceSimView {
private:
    using Cubes = std::vector<Ref<MeshRenderer>>;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { RemoveAll(); }

    /// Leaves one cube at each position. A size that is not above 0 stands for the default one.
    void Show(Cubes& cubes, std::span<const Vec3> positions, float size, Color color, const char* name = "SimCube");
    static void RemoveBeyond(Cubes& cubes, std::size_t count);
    void RemoveAll();

    std::shared_ptr<const Mesh> unitCube;
    Cubes playerCube, enemyCubes, spawnerCubes, lootCubes, trainingCubes;
};

} // namespace Vardello::BalanceSimulator
