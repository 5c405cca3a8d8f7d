/*
 * Computes a shifted clock: Now adds a cached offset to the engine's UTC time. The tick makes
 * reactive readers follow the clock, while the offset has its own dependencies.
 */
#include "legacy/core/TimeModel.h"

#include "engine/core/Time.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/core/Ticker.h"

namespace Content::Scripts::DataModels {

GameTime TimeModel::Now() const
{
    Utils::Ticker::TickEveryFrame();
    return GameTime::FromUtc(Engine::Time::UtcNow()).Add(CheatOffset());
}

TimeSpan TimeModel::CheatOffset() const
{
    // Built on the first call, hence mutable; later calls reuse it. An hours property of 2 and a
    // days property of 1 give 26 hours.
    if (!cheatOffset)
        cheatOffset.emplace(Lifetime(), std::function<TimeSpan()>([] {
                                namespace Floats = Utils::CoreConstants::GameProperties::Floats;
                                const auto& properties = Utils::Service<GamePropertiesModel>::Require();
                                return TimeSpan::FromHours(properties.Get(Floats::HoursOffset)) +
                                       TimeSpan::FromDays(properties.Get(Floats::DaysOffset));
                            }));
    return cheatOffset->Value();
}

} // namespace Content::Scripts::DataModels
