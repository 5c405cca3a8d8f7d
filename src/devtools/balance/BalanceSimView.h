#pragma once

#include "devtools/balance/BalanceSimConfig.h"
#include "devtools/balance/BalanceSimSnapshot.h"

#include <optional>

namespace Vardello::BalanceSimulator {

/// What shows a running simulation. The runner hands it a snapshot every frame.
class BalanceSimView {
public:
    /// Null is ignored.
    void SetConfig(std::shared_ptr<const BalanceSimConfig> cfg)
    {
        if (cfg)
            config = std::move(cfg);
    }

    void SetSnapshot(const BalanceSimSnapshot& latest) { snapshot = latest; }

protected:
    static constexpr Color SpawnerColor{1, 0.65f, 0.2f};
    static constexpr Color StationColor{0.25f, 0.7f, 1};

    ~BalanceSimView() = default;

    /// Never null.
    std::shared_ptr<const BalanceSimConfig> config = std::make_shared<BalanceSimConfig>();
    std::optional<BalanceSimSnapshot> snapshot;
};

} // namespace Vardello::BalanceSimulator
