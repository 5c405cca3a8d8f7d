#include "app/StartUp.h"

#include "combat/feedback/HapticService.h"
#include "content/economy/EconomySystems.h"
#include "content/fighters/FighterBust.h"
#include "content/online/OnlineContent.h"
#include "content/scenes/SceneCatalogue.h"
#include "economy/loot/PendingRewards.h"
#include "engine/core/Localisation.h"
#include "engine/ui/Icons.h"
#include "foundation/analytics/UserPlaytimeUpdater.h"
#include "foundation/services/SceneObjectPool.h"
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
    // touched.
    startUp.earliest.push_back(SceneObjectPool::Initialize);
    startUp.earliest.push_back(Localisation::Initialise);
    startUp.earliest.push_back(Icons::Load);
    startUp.earliest.push_back(Content::RegisterFighterBusts);
    startUp.earliest.push_back(Content::RegisterScenes);
    startUp.earliest.push_back(Content::LoadAdRewardCurve);
    startUp.earliest.push_back(Content::RegisterOnlineTemplates);

    // The scene is built but still inactive: the services that its objects use from their creation on.
    startUp.beforeScene.push_back(Mediation::IAP::IAPBootstrap::Bootstrap);
    startUp.beforeScene.push_back(Mediation::AppMetrica::AppMetricaActivator::Bootstrap);
    startUp.beforeScene.push_back(UserPlaytimeUpdater::Bootstrap);
    startUp.beforeScene.push_back(Mediation::Adjust::AdjustService::Bootstrap);

    // After the scene: the services that look for its objects.
    startUp.afterScene.push_back(UI::RateUs::RateUsService::Bootstrap);
    startUp.afterScene.push_back(Systems::HapticService::Bootstrap);
    startUp.afterScene.push_back(Mediation::Facebook::FacebookInitializer::Bootstrap);
    startUp.afterScene.push_back(Mediation::AppMetrica::AppMetricaErrorReporter::Bootstrap);
    startUp.afterScene.push_back(Mediation::Ads::AdsService::Bootstrap);
    startUp.afterScene.push_back(Loot::PendingRewards::Bootstrap);
    startUp.afterScene.push_back(Mediation::IAP::BackendUserAttributesProvider::StartPolling);

    return startUp;
}

} // namespace Vardello
