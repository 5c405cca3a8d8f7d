#pragma once

#include "engine/reactive/Atom.h"
#include "engine/scene/Component.h"

namespace Content::Scripts::Utils {

/// A per-frame tick for reactive computations: one that reads it is recomputed every frame. Its object is made by a
/// start-up hook of every start and survives scene changes.
class Ticker final : public Engine::Component {
public:
    /// The start-up hook: makes the ticker object unless one lives.
    static void CreateTicker();
    /// Makes the running computation depend on the frame tick; outside one it does nothing.
    static void TickEveryFrame();
    /// Its value stays 0; only its invalidation matters.
    static const Engine::Atom<int>& FrameTicker();
    /// The living ticker, or null.
    static Ticker* Instance();

private:
    void OnUpdate() override;
    void OnDestroy() override;
};

} // namespace Content::Scripts::Utils
