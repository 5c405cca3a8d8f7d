#include "app/StartUp.h"

#include "combat/feedback/HapticService.h"
#include "content/economy/EconomySystems.h"
#include "content/fighters/FighterBust.h"
#include "content/legacy/ConsoleCheatRegistries.h"
#include "content/online/OnlineContent.h"
#include "content/scenes/SceneCatalogue.h"
#include "economy/loot/PendingRewards.h"
#include "engine/core/Localisation.h"
#include "engine/ui/Icons.h"
#include "foundation/analytics/UserPlaytimeUpdater.h"
#include "foundation/services/SavableCache.h"
#include "foundation/services/SceneObjectPool.h"
#include "legacy/core/MessagePackConfigurator.h"
#include "legacy/core/Ticker.h"
#include "legacy/melee/scripting/MeleeValues.h"
#include "legacy/units/InstructionRaiseAnimationDrivenHit.h"
#include "online/backend/BackendUserAttributesProvider.h"
#include "online/backend/IAPBootstrap.h"
#include "online/mediation/AdjustService.h"
#include "online/mediation/AdsService.h"
#include "online/mediation/AppMetricaActivator.h"
#include "online/mediation/AppMetricaErrorReporter.h"
#include "online/mediation/FacebookInitializer.h"
#include "ui/screens/settings/RateUsService.h"

namespace Vardello {

StartUp MakeStartUp(std::string scene)
{
    StartUp startUp;
    startUp.scene = std::move(scene);

    // Assets are loaded here and while the scene is built, so that a bad one stops the start before the save is
    // written. The save is read here too: one that cannot be read stops the start before anything is written over it.
    startUp.earliest = {
        SceneObjectPool::Initialize,
        Melee::Scripting::RegisterMeleeValues,
        Localisation::Initialise,
        Icons::Load,
        Content::RegisterFighterBusts,
        Content::RegisterScenes,
        Content::LoadAdRewardCurve,
        Content::RegisterOnlineTemplates,
        SavableCache::EnsureLoaded,
        ::Content::Scripts::Cheats::UseDeveloperConsole,
        ::Content::Scripts::RegisterUnitNodes,
    };

    // The scene is built but still inactive: the services that its objects use from their creation on.
    startUp.beforeScene = {
        Mediation::IAP::IAPBootstrap::Bootstrap,
        Mediation::AppMetrica::AppMetricaActivator::Bootstrap,
        UserPlaytimeUpdater::Bootstrap,
        Mediation::Adjust::AdjustService::Bootstrap,
    };

    // After the scene: the services that look for its objects.
    startUp.afterScene = {
        UI::RateUs::RateUsService::Bootstrap,
        Systems::HapticService::Bootstrap,
        Mediation::Facebook::FacebookInitializer::Bootstrap,
        Mediation::AppMetrica::AppMetricaErrorReporter::Bootstrap,
        Mediation::Ads::AdsService::Bootstrap,
        Loot::PendingRewards::Bootstrap,
        Mediation::IAP::BackendUserAttributesProvider::StartPolling,
        // The older generation's two hooks run in every start, whether or not a scene holds its root.
        ::Content::Scripts::Utils::MessagePackConfigurator::ConfigureMessagePack,
        ::Content::Scripts::Utils::Ticker::CreateTicker,
    };

    return startUp;
}

} // namespace Vardello
