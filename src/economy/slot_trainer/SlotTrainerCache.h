#pragma once

#include "economy/slot_trainer/SlotTrainerStation.h"
#include "foundation/services/BaseCache.h"

namespace Vardello::Utils {

/// The live gym stations by station key.
class SlotTrainerCache final : public BaseCache<std::string, SlotTrainer::SlotTrainerStation> {
public:
    static SlotTrainerCache& Instance() { return Global<SlotTrainerCache>(); }

    /// A taken key goes to the new station for lookups only: Values keeps the earlier one, and no event is raised.
    void RegisterOrReplace(const std::string& key, SlotTrainer::SlotTrainerStation* station)
    {
        if (!key.empty() && station && !Register(key, station))
            Cache()[key] = station;
    }
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::SlotTrainerCache;
}
