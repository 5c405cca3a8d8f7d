/*
 * Decides which failures of a run get a log line. Failed raises the count and records the kind;
 * Succeeded clears both, so the next run logs its kinds anew.
 */
#include "engine/core/FailureLog.h"

#include "engine/core/Log.h"

#include <system_error>

namespace Engine::Log {

namespace {

// A code gives a key such as "generic:2", so errors whose texts differ only in detail count as one
// kind.
std::string KindOf(const std::exception& error)
{
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        return std::string(system->code().category().name()) + ":" + std::to_string(system->code().value());
    return error.what();
}

std::string TriesText(int failures)
{
    return fmt::format("{} failed {}", failures, failures == 1 ? "try" : "tries");
}

} // namespace

FailureLog::~FailureLog()
{
    if (failures > 0)
        Warning("{} still failing at the end, after {}", failure, TriesText(failures));
}

void FailureLog::Failed(const std::exception& error)
{
    ++failures;
    if (kindsLogged.insert(KindOf(error)).second)
        Write(level, fmt::format("{} {}", failure, error.what()));
}

void FailureLog::Succeeded()
{
    if (failures == 0)
        return;
    Info("{} after {}", recovery, TriesText(failures));
    failures = 0;
    kindsLogged.clear();
}

bool FailureLog::Try(const std::function<void()>& attempt)
{
    // Catches only std::exception; anything else passes through uncounted. Succeeded stands
    // outside the try, so an error from it is not taken for a failed attempt.
    try {
        attempt();
    } catch (const std::exception& error) {
        Failed(error);
        return false;
    }
    Succeeded();
    return true;
}

} // namespace Engine::Log
