#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace Vardello {

class ComboExecutor;

/// A crate of the scenery. It is no unit and holds no loot: any strike of the player that ends near it does it damage,
/// and it falls apart into its children.
class DestructibleCrate final : public Component {
public:
    float maxHp = 80;
    float explosionForce = 350;
    float explosionRadius = 1.8f;
    float upwardsModifier = 0.4f;
    float piecesLifetime = 4;
    /// Added to a strike's reach.
    float rangeBonus = 0.5f;

    float Hp() const { return hp; }
    void TakeDamage(float amount);
    void OnPlayerStrikeEnd(ComboExecutor& executor);
    void Explode();

private:
    void OnCreate() override;
    void OnStart() override;

    float hp = 0;
    bool dead = false;
    std::vector<Ref<SceneObject>> pieces;
};

} // namespace Vardello
