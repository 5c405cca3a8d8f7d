#pragma once

#include "engine/reactive/Lifetime.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// The atoms, computed values and reactions that exist in this run, and how many of those are reactions. Each ends
/// with its lifetime, so a count that keeps growing through play is a leak.
struct ReactiveCensus {
    std::int64_t nodes = 0;
    std::int64_t reactions = 0;
};
ReactiveCensus CountReactiveNodes();

namespace Detail {

/// One atom, computed value or reaction in the graph of who read whom. A change pushes "may be stale" to all that
/// follows from it; each of those then pulls from its sources, so that nothing runs twice or sees half an update.
class ReactiveNode : public std::enable_shared_from_this<ReactiveNode> {
public:
    /// Recomputes, and tells whether the result differs from the last one.
    using Evaluator = std::function<bool()>;
    /// Whether a stale node waits to be read, or runs as soon as the change is complete.
    enum class Timing { Lazy, Eager };

    /// A node without an evaluator is an atom.
    explicit ReactiveNode(Lifetime lifetime, Evaluator evaluator = {}, Timing timing = Timing::Lazy,
                          std::string name = {});
    ~ReactiveNode();

    const Lifetime& GetLifetime() const { return lifetime; }
    /// Brings the node up to date and makes the running computation depend on it. Rethrows its evaluator's error.
    void Read();
    /// Brings the node up to date.
    void Refresh();
    /// Treats the node as changed.
    void Invalidate();
    /// Ends its evaluations for good.
    void Stop();
    bool IsStopped() const { return stopped || lifetime.IsDisposed(); }

private:
    friend class ReactionBatch;
    enum class Freshness { Fresh, Suspect, Stale };

    void Mark(Freshness level);
    void CheckSources();
    void Evaluate();
    void DependOn(ReactiveNode& source);
    void DropSources();

    Lifetime lifetime;
    Evaluator evaluator;
    std::string name;
    std::exception_ptr error;
    std::vector<std::shared_ptr<ReactiveNode>> sources;
    /// Each of these has this node among its sources, and leaves the list before it dies.
    std::vector<ReactiveNode*> observers;
    std::uint64_t creationOrder = 0;
    Timing timing;
    Freshness freshness;
    bool evaluating = false;
    bool stopped = false;
};

/// Holds reactions back while it exists; the outermost batch runs them when it ends, oldest reaction first.
class ReactionBatch {
public:
    ReactionBatch();
    ReactionBatch(const ReactionBatch&) = delete;
    ReactionBatch& operator=(const ReactionBatch&) = delete;
    ~ReactionBatch();

private:
    static void RunPending();
};

} // namespace Detail

/// While one exists, reading a reactive value makes the running computation depend on nothing.
class NoWatch {
public:
    NoWatch();
    NoWatch(const NoWatch&) = delete;
    NoWatch& operator=(const NoWatch&) = delete;
    ~NoWatch();

private:
    Detail::ReactiveNode* suspended;
};

} // namespace Engine
