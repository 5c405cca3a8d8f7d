#pragma once

#include "legacy/models/simple/ConstructionsModel.h"
#include "legacy/ui/world/WorldUIBaseData.h"

#include <memory>

namespace Content::Scripts::UI::New::World::Constructions {

using Data::Scripts::ConstructionsType;

/// What the popup over one building shows, written every frame from the building.
class WorldUIConstructionData : public Helpers::New::WorldUIBaseData {
public:
    explicit WorldUIConstructionData(Engine::Lifetime lifetime)
        : WorldUIBaseData(lifetime), Type(lifetime, ConstructionsType::None), IsVisible(lifetime, false),
          Construction(lifetime, std::shared_ptr<DataModels::ConstructionModel>()), CanClick(lifetime, false)
    {
    }

    /// Which popup the building gets.
    Engine::Atom<ConstructionsType> Type;
    /// The player stands at the building.
    Engine::Atom<bool> IsVisible;
    Engine::Atom<std::shared_ptr<DataModels::ConstructionModel>> Construction;
    /// The player's energy covers a rest at the building's level, and his health is not full.
    Engine::Atom<bool> CanClick;
};

} // namespace Content::Scripts::UI::New::World::Constructions
