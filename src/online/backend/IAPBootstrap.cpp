/*
 * Sets up the backend client and then the rewards inbox, or neither when there is no base URL. The
 * handler is attached before the inbox is put into its Service slot, so a refresh asked for
 * through the slot finds it already listening.
 */
#include "online/backend/IAPBootstrap.h"

#include "foundation/Prelude.h"
#include "online/backend/BackendApi.h"
#include "online/backend/BackendRewardInboxService.h"
#include "online/backend/InboxRewardHandler.h"

namespace Vardello::Mediation::IAP {

using namespace Quillmore;
using RewardsInbox::IRewardsInboxService;

void IAPBootstrap::Bootstrap()
{
    if (Backend::BackendApi::DefaultProdBaseURL().empty())
        return Log::Info("[BackendApi] No backendUrl is set; playing offline");
    Backend::BackendApi::Init(GAME_ID);
    const Disposer scope = Disposer::WhileAppRunning();
    const std::shared_ptr<IRewardsInboxService> inbox = std::make_shared<Backend::BackendRewardInboxService>(scope);
    InboxRewardHandler::Attach(scope, inbox);
    Service<IRewardsInboxService>::Set(inbox);
}

} // namespace Vardello::Mediation::IAP
