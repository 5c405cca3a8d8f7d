#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <functional>
#include <set>
#include <string>

namespace Engine::Log {

/// Tells of the failures of an operation that is tried again and again, such as a save, in as few lines as it can: of a
/// run of failures, the first of each kind is logged, as an error unless told otherwise, and the rest are only counted;
/// the first success after them is logged once, with the count. A kind is an error code, or the text of an error that
/// has none.
class FailureLog {
public:
    /// failure begins each failure's line, and the error's text follows it; recovery begins the line of the success.
    /// A failure that costs the player nothing, such as a developer's record, may be logged as a warning.
    FailureLog(std::string failure, std::string recovery, Level level = Level::Error)
        : failure(std::move(failure)), recovery(std::move(recovery)), level(level)
    {
    }
    FailureLog(const FailureLog&) = delete;
    FailureLog& operator=(const FailureLog&) = delete;
    /// A run of failures that lasts to the end still tells how many tries failed, for its first line alone would not.
    ~FailureLog();

    /// Inside a catch block: notes the error, and logs it unless one of its kind has been logged in this run.
    void Failed(const std::exception& error);
    /// Ends a run of failures, if there was one, with a line.
    void Succeeded();
    /// Makes the attempt, and tells of its failure or of its success as above; whether it succeeded.
    bool Try(const std::function<void()>& attempt);
    /// Whether the last try failed.
    bool IsFailing() const { return failures > 0; }

private:
    std::string failure, recovery;
    Level level;
    std::set<std::string> kindsLogged;
    int failures = 0;
};

} // namespace Engine::Log
