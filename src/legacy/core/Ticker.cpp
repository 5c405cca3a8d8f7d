/*
 * Turns the engine's frame update into a reactive signal. OnUpdate invalidates one shared atom,
 * and computations that read it through TickEveryFrame become stale with it.
 */
#include "legacy/core/Ticker.h"

#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace Content::Scripts::Utils {

namespace {

struct TickerState {
    Engine::Atom<int> frameTicker{0};
    Engine::Ref<Ticker> instance;
};

TickerState& State()
{
    return Engine::Global<TickerState>();
}

} // namespace

void Ticker::CreateTicker()
{
    if (Instance())
        return;
    auto& object = Engine::SceneObject::Create("Ticker");
    State().instance = &object.Add<Ticker>();
    Engine::Scenes::KeepAcrossScenes(object);
}

void Ticker::TickEveryFrame()
{
    // The read itself registers the dependency; its result is not needed.
    State().frameTicker.Value();
}

const Engine::Atom<int>& Ticker::FrameTicker()
{
    return State().frameTicker;
}

Ticker* Ticker::Instance()
{
    return State().instance.Get();
}

void Ticker::OnUpdate()
{
    State().frameTicker.Invalidate();
}

void Ticker::OnDestroy()
{
    // Compares first, so that destroying another ticker leaves the registered one in place.
    if (State().instance.Get() == this)
        State().instance = nullptr;
}

} // namespace Content::Scripts::Utils
