#include "legacy/core/CheatsHelper.h"

#include "foundation/services/LegacyService.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GamePropertiesModel.h"

namespace Content::Scripts::Helpers {

namespace {

using Cheats::ICheatButtonsRegistry;
using Cheats::ICheatGamePropertiesRegistry;
using DataModels::GamePropertiesModel;
namespace Properties = Utils::CoreConstants::GameProperties;

} // namespace

void CheatsHelper::RegisterService()
{
    Utils::Service<CheatsHelper>::Set(std::static_pointer_cast<CheatsHelper>(shared_from_this()));
}

void CheatsHelper::SetupInternal()
{
    RegisterService();
    auto registries = Cheats::MakeCheatRegistries(GetLifetime(), developerConsole.Get());
    Utils::Service<ICheatButtonsRegistry>::Set(std::move(registries.buttons));
    Utils::Service<ICheatGamePropertiesRegistry>::Set(std::move(registries.properties));
    GetLifetime().Register([] {
        Utils::Service<CheatsHelper>::Set(nullptr);
        Utils::Service<ICheatButtonsRegistry>::Set(nullptr);
        Utils::Service<ICheatGamePropertiesRegistry>::Set(nullptr);
    });
}

void CheatsHelper::OnInitialize()
{
    auto& properties = Utils::Service<ICheatGamePropertiesRegistry>::Require();
    const Engine::Lifetime& lifetime = GetLifetime();
    properties.Register(lifetime, Properties::Floats::HoursOffset);
    properties.Register(lifetime, Properties::Floats::DaysOffset);
    properties.Register(lifetime, Properties::Booleans::DrawUnitDebugStates);
    properties.Register(lifetime, Properties::Booleans::ShowUnitVisibilityGizmo);
    properties.Register(lifetime, Properties::Booleans::ShowStrikersDebugView);
    properties.Register(lifetime, Properties::Booleans::AutoPlay);
    properties.Register(
        lifetime, Properties::Booleans::SpeedHack.Name,
        [] { return Utils::Service<GamePropertiesModel>::Require().Get(Properties::Booleans::SpeedHack); },
        &CheatsHelper::SetSpeedHack);
}

void CheatsHelper::SetSpeedHack(bool on)
{
    Utils::Service<GamePropertiesModel>::Require().Data().SetBool(Properties::Booleans::SpeedHack, on);
}

} // namespace Content::Scripts::Helpers
