#pragma once

#include "combat/units/EnemyDefense.h"
#include "foundation/Prelude.h"
#include "foundation/ui/BaseView.h"
#include "foundation/ui/Style.h"

namespace Engine {
class Image;
}

namespace Vardello {

/// A technique's icon, coloured by how well an enemy stands up to it.
class EnemyDefenseTechniqueView final : public BaseView {
public:
    Ref<Image> icon;
    /// Has "strong", "weak" and "neutral".
    Ref<Style> iconColorStyle;

    void Setup(Combat::CombatTechniques technique, float resistance);
};

/// Fills its own rectangle with an icon for each technique that a defence resists or is weak to.
class EnemyDefenseStrip final : public UiComponent {
public:
    /// Carries an EnemyDefenseTechniqueView.
    Template defenseTechniquePrefab;
    float iconSize = 55;

    /// Replaces the icons that it shows.
    void Show(const Units::EnemyDefense& defense);
    void Clear();
    bool IsEmpty() const { return defenseViews.empty(); }

private:
    std::vector<Ref<EnemyDefenseTechniqueView>> defenseViews;
};

} // namespace Vardello
