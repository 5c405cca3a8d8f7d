#pragma once

#include "engine/reactive/Atom.h"
#include "foundation/services/GameTime.h"
#include "legacy/core/Model.h"

#include <optional>

namespace Content::Scripts::DataModels {

/// The clock's types, which the older game shares with the live one.
using Quillmore::Numerics::GameTime;
using Quillmore::Numerics::TimeSpan;

/// The older generation's clock: UTC now, shifted by the developer offsets of hours and days in the game properties.
/// A reactive reader of Now recomputes every frame.
class TimeModel final : public Model {
public:
    /// The model of the lifetime.
    explicit TimeModel(Engine::Lifetime lifetime) : Model(std::move(lifetime)) {}

    /// Not cached; the shifted time stays within the years that a GameTime holds.
    GameTime Now() const;
    /// Cached; recomputed when either offset property changes.
    TimeSpan CheatOffset() const;
    bool InPast(GameTime time) const { return time < Now(); }
    bool InFuture(GameTime time) const { return time > Now(); }
    void RegisterService() override { StoreIn<TimeModel>(); }

private:
    mutable std::optional<Engine::Computed<TimeSpan>> cheatOffset;
};

} // namespace Content::Scripts::DataModels
