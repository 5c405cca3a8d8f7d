#include "engine/reactive/Reaction.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/reactive/ReactiveNode.h"

namespace Engine {

namespace {

using Detail::ReactiveNode;

/// The eternal lifetime keeps nothing, so its reactions live here.
struct EternalReactions : std::vector<std::shared_ptr<ReactiveNode>> {};

void RunAction(const std::function<void()>& action, const ReactionErrorHandler& onError)
{
    try {
        action();
    } catch (const std::exception& error) {
        if (!onError)
            throw;
        const NoWatch noWatch;
        onError(error);
    }
}

} // namespace

void React(const Lifetime& lifetime, std::function<void()> action, ReactionErrorHandler onError, std::string debugName)
{
    if (lifetime.IsDisposed())
        return;
    if (debugName.empty())
        debugName = "Reaction";
    auto run = [action = std::move(action), onError = std::move(onError), debugName] {
        Log::Guarded(debugName, [&] { RunAction(action, onError); });
        return false;
    };
    // The lifetime owns the node, not the reverse, so that an abandoned lifetime frees both.
    const auto node =
        std::make_shared<ReactiveNode>(Lifetime::Eternal(), std::move(run), ReactiveNode::Timing::Eager, debugName);
    if (lifetime.IsEternal())
        Global<EternalReactions>().push_back(node);
    else
        lifetime.Register([node] { node->Stop(); });
    node->Refresh();
}

} // namespace Engine
