#include "legacy/units/world/Construction.h"

#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/simple/ConstructionsModel.h"

namespace Content::Scripts::Constructions {

using DataModels::IMapElementsHost;

void Construction::OnStart()
{
    if (trigger) {
        trigger->OnTriggerEnter.Subscribe(*this, [this](const Engine::Collider& other) {
            if (IsPlayerCollider(other))
                showPopup = true;
        });
        trigger->OnTriggerExit.Subscribe(*this, [this](const Engine::Collider& other) {
            if (IsPlayerCollider(other))
                showPopup = false;
        });
    }
    auto& constructions = Utils::Service<DataModels::ConstructionsModel>::Require();
    model = constructions.TryGet(constructionKey);
    if (!model)
        constructions.Get(constructionKey);
    if (IConstructionPopups* popups = Utils::Service<IConstructionPopups>::Get())
        popups->AddPopup(*this);
    RegisterMapElement();
}

void Construction::OnDestroy()
{
    UnRegisterMapElement();
    if (IConstructionPopups* popups = Utils::Service<IConstructionPopups>::Get())
        popups->RemovePopup(*this);
}

bool Construction::IsPlayerCollider(const Engine::Collider& collider)
{
    const Engine::Character* character = Engine::Character::Owning(collider.Object());
    return character && character->IsPlayer();
}

Engine::Vec3 Construction::Position() const
{
    return Object().Position();
}

Engine::Quat Construction::Rotation() const
{
    return Object().Rotation();
}

std::string Construction::MapItemKey() const
{
    return model ? model->MinimapItemKey() : std::string();
}

void Construction::RegisterMapElement()
{
    if (IMapElementsHost* minimap = Utils::Service<IMapElementsHost>::Get())
        minimap->Create(*this);
}

void Construction::UnRegisterMapElement()
{
    if (IMapElementsHost* minimap = Utils::Service<IMapElementsHost>::Get())
        minimap->Remove(*this);
}

} // namespace Content::Scripts::Constructions
