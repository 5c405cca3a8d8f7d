#pragma once

#include "foundation/core/Arguments.h"
#include "foundation/core/AwaitableEx.h"
#include "foundation/core/Disposer.h"

#include <vector>

namespace Quillmore {

template <class... Data>
class EventSource;

/// The listeners' side of an event, with one piece of data or none. Each subscription ends with a disposal scope.
/// A missing callback throws std::invalid_argument.
template <class... Data>
class EventStream {
public:
    using Callback = std::function<void(const Data&...)>;
    using AsyncCallback = std::function<Engine::Task<>(const Data&...)>;

    EventStream() = default;
    EventStream(const EventStream&) = delete;
    EventStream& operator=(const EventStream&) = delete;

    void Subscribe(const Disposer& disposer, Callback callback)
    {
        RequireArgument(callback, "callback");
        const auto subscription = std::make_shared<Subscription>(Subscription{std::move(callback)});
        disposer.Acquire([&] { subscribers->list.push_back(subscription); },
                         [subscription, weak = std::weak_ptr(subscribers)] {
                             subscription->ended = true;
                             if (const auto alive = weak.lock())
                                 alive->Compact();
                         });
    }

    /// A raise starts the callback's task and goes on. The task outlives the raise, so it takes the data by value.
    void SubscribeAsync(const Disposer& disposer, AsyncCallback callback)
    {
        RequireArgument(callback, "callback");
        Subscribe(disposer,
                  [start = std::move(callback)](const Data&... data) { AwaitableEx::Forget(start(data...)); });
    }

    /// Subscribes until the returned handle is disposed.
    DisposerSource SubscribeManual(Callback callback)
    {
        DisposerSource source;
        Subscribe(source.GetDisposer(), std::move(callback));
        return source;
    }

private:
    friend class EventSource<Data...>;

    struct Subscription {
        Callback callback;
        bool ended = false;
    };

    struct Subscribers {
        /// The list must not shift under a raise, so the outermost one drops the ended subscriptions.
        void Compact()
        {
            if (invokeDepth == 0)
                std::erase_if(list, [](const auto& subscription) { return subscription->ended; });
        }

        std::vector<std::shared_ptr<Subscription>> list;
        int invokeDepth = 0;
    };

    void InvokeInternal(const Data&... data) const
    {
        // A copy, since a subscriber may destroy the stream's owner.
        const std::shared_ptr<Subscribers> raised = subscribers;
        ++raised->invokeDepth;
        for (std::size_t i = 0, count = raised->list.size(); i < count; ++i)
            if (const Subscription& subscription = *raised->list[i]; !subscription.ended)
                Engine::Log::Guarded("EventStream", [&] { subscription.callback(data...); });
        --raised->invokeDepth;
        raised->Compact();
    }

    std::shared_ptr<Subscribers> subscribers = std::make_shared<Subscribers>();
};

/// The owner's side of an event: it keeps this, and hands out only the stream.
template <class... Data>
class EventSource {
public:
    EventStream<Data...>& Stream() { return stream; }

    /// Calls the subscribers in order, except those added meanwhile and those removed before their turn. One's error is
    /// logged, and the rest are still called.
    void Invoke(const Data&... data) const { stream.InvokeInternal(data...); }

private:
    EventStream<Data...> stream;
};

} // namespace Quillmore
