/*
 * Keeps a spare of a file's text beside it; a system error while reading the spare becomes a log
 * line and an empty result, so the caller goes on without it.
 */
#include "engine/platform/LastGoodCopy.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <system_error>

namespace Engine::Files {

// The += changes the parameter itself, so "a.json" is kept as "a.json.bak". The parameter tag is
// moved from before failures is built, hence this->tag.
LastGoodCopy::LastGoodCopy(std::filesystem::path file, std::string tag, std::uintmax_t mostBytes)
    : path(std::move(file += ".bak")), tag(std::move(tag)), mostBytes(mostBytes),
      failures(this->tag + " The last good copy is not refreshed:",
               this->tag + " The last good copy is refreshed again", Log::Level::Warning)
{
}

std::optional<std::string> LastGoodCopy::Read() const
{
    try {
        return Files::Read(path, mostBytes, Links::Refuse);
    } catch (const std::system_error& error) {
        Log::Warning("{} The last good copy is passed over: {}", tag, error.what());
    }
    return std::nullopt;
}

void LastGoodCopy::Refresh(std::string_view text)
{
    failures.Try([&] { ReplaceCompanion(path, text); });
}

} // namespace Engine::Files
