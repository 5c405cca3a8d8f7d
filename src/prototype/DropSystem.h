#pragma once

#include "foundation/Prelude.h"
#include "prototype/DropEnergyStream.h"

namespace Vardello::Prototype {

/// Holds the energy drop stream, in its service slot.
class DropSystem final : public Component {
public:
    DropEnergyStream energyStream;

    /// A developer's check: 18,000 kills of 10 hit points, 3.24 a second, and the number of drops in the log.
    void Test();

private:
    void OnCreate() override;
};

} // namespace Vardello::Prototype
