#pragma once

#include "foundation/Prelude.h"

namespace Engine {
struct Material;
}

namespace Vardello::Prototype {

/// Developer commands that make the greybox loot visuals: a glowing marker with a rising beam and a pulsing ground
/// glow, and gold coin piles of three sizes that sparkle.
class LootMarkerBuilder final : public Component {
public:
    std::string namePrefix = "LootMarker";
    Color sphereColor{0.2f, 0.8f, 1, 1};
    Color beamColor{1, 0.75f, 0.2f, 1};
    float beamHeight = 5;
    float beamRadius = 0.12f;
    float glowIntensity = 2;

    /// "Build Loot Marker Here": a new marker under this object.
    void Build();
    /// "Build Gold Coin Piles": a small, a medium and a large pile.
    void BuildGoldCoinPiles();
    /// A lit material that also shines with the colour times the intensity.
    static std::shared_ptr<Material> CreateEmissiveMaterial(Color color, float intensity);
    /// A material that adds the colour of soft glowing particles.
    static std::shared_ptr<Material> CreateParticleAdditiveMaterial(Color color);
    /// The piles' gold: a new emissive material. Despite the name nothing is written anywhere: the sandbox saves
    /// nothing, and the material lives as long as the coins that hold it.
    static std::shared_ptr<Material> CreateAndSaveGoldMaterial();
    /// The piles' sparkle: a new additive particle material of the gold colour; like the gold, it is not saved.
    static std::shared_ptr<Material> CreateAndSaveParticleMaterial();
    /// Layers of coins under a new object at the local position, with a sparkle.
    void CreateGoldPile(std::string name, int coins, float coinSize, Vec3 position,
                        const std::shared_ptr<Material>& goldMat, const std::shared_ptr<Material>& particleMat);
    /// The pile's sparkle, livelier for more coins.
    static void AddGoldGlowEffect(SceneObject& root, float coinSize, int coins,
                                  const std::shared_ptr<Material>& particleMat);
};

/// Gives an existing loot marker fresh materials and beam colours each time it is enabled.
class LootMarkerAutoSetup final : public Component {
public:
    Color sphereColor{0.2f, 0.8f, 1, 1};
    float sphereEmission = 2;
    Color beamColor{1, 0.75f, 0.2f, 1};

    /// "Apply Loot Materials".
    void Apply();
    static std::shared_ptr<Material> CreateEmissiveMaterial(Color color, float intensity);
    static std::shared_ptr<Material> CreateParticleAdditiveMaterial(Color color);

private:
    void OnEnable() override { Apply(); }
};

} // namespace Vardello::Prototype
