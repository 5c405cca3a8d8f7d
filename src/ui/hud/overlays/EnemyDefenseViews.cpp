/*
 * Turns an enemy's resistances into a strip of icons. Show clears the old views and spawns one for
 * each technique that has a resistance; Setup then picks the icon by the technique's name and the
 * colour by the style key for its resistance.
 */
#include "ui/hud/overlays/EnemyDefenseViews.h"

#include "foundation/services/EnumNames.h"
#include "foundation/text/IconUtils.h"
#include "foundation/ui/PooledViews.h"

namespace Vardello {

using Combat::CombatTechniques;

void EnemyDefenseTechniqueView::Setup(CombatTechniques technique, float resistance)
{
    RawImageExtensions::ApplyIconByKey(*icon, EnumNames<CombatTechniques>::GetName(technique));
    iconColorStyle->Apply(Units::EnemyDefense::GetResistanceStyleKey(resistance));
}

void EnemyDefenseStrip::Show(const Units::EnemyDefense& defense)
{
    Clear();
    for (const CombatTechniques technique : EnumNames<CombatTechniques>::All()) {
        // Without a prefab nothing is spawned, though the old icons are gone by then.
        if (!defenseTechniquePrefab || !defense.HasResistance(technique))
            continue;
        const ViewSize size = ViewSize::Fixed(Vec2(iconSize));
        auto& view = SpawnView<EnemyDefenseTechniqueView>(defenseTechniquePrefab, Rt(), size);
        view.Setup(technique, defense.GetTechniqueResistance(technique));
        defenseViews.emplace_back(view);
    }
}

void EnemyDefenseStrip::Clear()
{
    ReleaseViews(defenseViews);
}

} // namespace Vardello
