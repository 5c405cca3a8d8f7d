/*
 * Registers the ad reward curve, read from its JSON table, as a shared resource, and hangs two
 * economy objects on a scene's root.
 */
#include "content/economy/EconomySystems.h"

#include "economy/loot/FloatingTextPluginBootstrap.h"
#include "economy/shop/AdRewardCurve.h"
#include "economy/upgrades/UpgradesCatalog.h"
#include "engine/core/Assets.h"
#include "engine/scene/Resources.h"
#include "foundation/util/FloatingNumber.h"

namespace Vardello::Content {

void LoadAdRewardCurve()
{
    using Ads::AdRewardCurve;
    const AssetNode table = Assets::Load("economy/ad_reward_curve.json");
    // Uses the provider's own constant as the name, so that registration and lookup cannot drift
    // apart.
    Resources::Register(Ads::AdRewardCurveProvider::ResourceName,
                        std::make_shared<AdRewardCurve>(AdRewardCurve::FromAsset(table)));
}

void AddEconomySystems(SceneObject& root)
{
    root.AddChild("UpgradesCatalog").Add<Upgrades::UpgradesCatalog>();
    root.AddChild("FloatingTexts").Add<FloatingTextPluginBootstrap>().defaultFloatingText =
        FloatingNumber::BoardTemplate();
}

} // namespace Vardello::Content
