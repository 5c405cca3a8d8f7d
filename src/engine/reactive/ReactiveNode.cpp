/*
 * Carries changes through a graph that links each computation to what it last read. A change marks
 * its direct followers stale and those further on merely suspect, and queues the eager ones. When
 * the outermost batch closes, the queue is drained, and a suspect node checks its sources before
 * deciding whether to run. Reads find the running computation in one global slot, and each
 * evaluation rebuilds its links.
 */
#include "engine/reactive/ReactiveNode.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Engine {

namespace {

/// A reaction that wakes this often for one change is feeding itself.
constexpr int MaxRunsPerChange = 100;

struct Graph {
    /// The computation that the present reads belong to.
    Detail::ReactiveNode* reader = nullptr;
    /// By creation order, so that a reaction runs before those that it made, and may end them first.
    std::map<std::uint64_t, std::weak_ptr<Detail::ReactiveNode>> pending;
    std::uint64_t eagerNodesMade = 0;
    int batchDepth = 0;
    ReactiveCensus living;
};

} // namespace

namespace Detail {

ReactiveNode::ReactiveNode(Lifetime lifetime, Evaluator evaluator, Timing timing, std::string name)
    : lifetime(std::move(lifetime)), evaluator(std::move(evaluator)), name(std::move(name)), timing(timing),
      freshness(this->evaluator ? Freshness::Stale : Freshness::Fresh)
{
    Graph& graph = Global<Graph>();
    ++graph.living.nodes;
    if (timing == Timing::Eager) {
        creationOrder = ++graph.eagerNodesMade;
        ++graph.living.reactions;
    }
}

ReactiveNode::~ReactiveNode()
{
    // Observers own their sources, so none is left by now; only the sources still hold a raw
    // pointer to this node.
    DropSources();
    Graph& graph = Global<Graph>();
    --graph.living.nodes;
    if (timing == Timing::Eager)
        --graph.living.reactions;
}

void ReactiveNode::Read()
{
    lifetime.ThrowIfEnded();
    if (evaluating)
        throw std::logic_error("The computed value '" + name + "' depends on itself");
    Refresh();
    // Linked before the rethrow, so a reader that fails with this error still follows the source
    // and can recover with it.
    if (ReactiveNode* reader = Global<Graph>().reader)
        reader->DependOn(*this);
    if (error)
        std::rethrow_exception(error);
}

void ReactiveNode::Refresh()
{
    if (freshness == Freshness::Fresh || evaluating || stopped)
        return;
    const auto keepAlive = shared_from_this();
    const ReactionBatch batch;
    if (freshness == Freshness::Suspect)
        CheckSources();
    // Cleared first, so that a mark arriving during the evaluation sticks and queues another run.
    // A suspect whose sources proved unchanged skips the run: when an atom goes from 1 to 2, a
    // reaction to a computed "atom > 0" does not run.
    if (std::exchange(freshness, Freshness::Fresh) == Freshness::Stale && !stopped)
        Evaluate();
}

void ReactiveNode::Invalidate()
{
    if (observers.empty() && !evaluator)
        return;
    const ReactionBatch batch;
    if (evaluator)
        Mark(Freshness::Stale);
    for (ReactiveNode* observer : observers)
        observer->Mark(Freshness::Stale);
}

void ReactiveNode::Stop()
{
    stopped = true;
    DropSources();
    // A running evaluator must not be destroyed under itself; Evaluate calls Stop again once it
    // has returned.
    if (!evaluating)
        evaluator = nullptr;
}

void ReactiveNode::Mark(Freshness level)
{
    // A mark only ever rises, and a node already marked has told its observers, so shared paths
    // are walked once.
    const Freshness before = std::exchange(freshness, std::max(freshness, level));
    if (before != Freshness::Fresh)
        return;
    if (timing == Timing::Eager)
        Global<Graph>().pending[creationOrder] = weak_from_this();
    for (ReactiveNode* observer : observers)
        observer->Mark(Freshness::Suspect);
}

void ReactiveNode::CheckSources()
{
    // In the order of reading, and no further than the first change: the later ones may not be read any more.
    for (std::size_t i = 0; i < sources.size() && freshness != Freshness::Stale; ++i) {
        if (sources[i]->IsStopped() && sources[i]->freshness != Freshness::Fresh)
            freshness = Freshness::Stale;
        else
            sources[i]->Refresh();
    }
}

void ReactiveNode::Evaluate()
{
    DropSources();
    ReactiveNode* outerReader = std::exchange(Global<Graph>().reader, this);
    evaluating = true;
    bool changed = true;
    try {
        // Recovery counts as a change even if the value equals the last good one, since the
        // readers last saw the error.
        const bool hadFailed = std::exchange(error, nullptr) != nullptr;
        changed = evaluator() || hadFailed;
    } catch (...) {
        error = std::current_exception();
    }
    evaluating = false;
    Global<Graph>().reader = outerReader;

    if (stopped)
        Stop();
    if (changed)
        for (ReactiveNode* observer : observers)
            observer->Mark(Freshness::Stale);
}

void ReactiveNode::DependOn(ReactiveNode& source)
{
    if (std::ranges::any_of(sources, [&](const auto& known) { return known.get() == &source; }))
        return;
    sources.push_back(source.shared_from_this());
    source.observers.push_back(this);
    // The source wrote to something that it had read, so it is out of date again already.
    if (source.freshness != Freshness::Fresh)
        Mark(Freshness::Suspect);
}

void ReactiveNode::DropSources()
{
    for (const auto& source : sources)
        std::erase(source->observers, this);
    sources.clear();
}

ReactionBatch::ReactionBatch()
{
    ++Global<Graph>().batchDepth;
}

ReactionBatch::~ReactionBatch()
{
    Graph& graph = Global<Graph>();
    // The depth stays at 1 while the queue runs, so a batch opened by a reaction reaches 2 and
    // leaves its work to this loop.
    if (graph.batchDepth == 1 && !graph.pending.empty())
        RunPending();
    --graph.batchDepth;
}

void ReactionBatch::RunPending()
{
    auto& pending = Global<Graph>().pending;
    std::map<std::uint64_t, int> runs;
    while (!pending.empty()) {
        const auto node = pending.extract(pending.begin()).mapped().lock();
        if (!node || node->IsStopped())
            continue;
        // Counted per drain: the 101st turn stops the node, and the Refresh below then does
        // nothing.
        if (++runs[node->creationOrder] > MaxRunsPerChange) {
            Log::Error("[Reaction] '{}' keeps waking itself and was stopped", node->name);
            node->Stop();
        }
        node->Refresh();
    }
}

} // namespace Detail

ReactiveCensus CountReactiveNodes()
{
    return Global<Graph>().living;
}

NoWatch::NoWatch() : suspended(std::exchange(Global<Graph>().reader, nullptr)) {}

NoWatch::~NoWatch()
{
    Global<Graph>().reader = suspended;
}

} // namespace Engine
