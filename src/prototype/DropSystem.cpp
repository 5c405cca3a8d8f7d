/*
 * Publishes itself as a service with a freshly reset energy stream.
 */
#include "prototype/DropSystem.h"

namespace Vardello::Prototype {

void DropSystem::OnCreate()
{
    Service<DropSystem>::Set(*this);
    energyStream = DropEnergyStream{};
    energyStream.Init();
}

void DropSystem::Test()
{
    energyStream.Init();
    int drops = 0;
    // With the default targets the estimate settles near 32.4, slowDown near 1.8 and the chance
    // near 0.056, so expect a little over 1,000 drops.
    for (int i = 0; i < 18000; ++i)
        drops += energyStream.TestDrop(10, static_cast<float>(i) / 3.24f) ? 1 : 0;
    Log::Info("{}", drops);
}

} // namespace Vardello::Prototype
