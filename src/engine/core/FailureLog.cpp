#include "engine/core/FailureLog.h"

#include "engine/core/Log.h"

#include <system_error>

namespace Engine::Log {

namespace {

std::string KindOf(const std::exception& error)
{
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        return std::string(system->code().category().name()) + ":" + std::to_string(system->code().value());
    return error.what();
}

} // namespace

void FailureLog::Failed(const std::exception& error)
{
    ++failures;
    if (kindsLogged.insert(KindOf(error)).second)
        Error("{} {}", failure, error.what());
}

void FailureLog::Succeeded()
{
    if (failures == 0)
        return;
    Info("{} after {} failed {}", recovery, failures, failures == 1 ? "try" : "tries");
    failures = 0;
    kindsLogged.clear();
}

} // namespace Engine::Log
