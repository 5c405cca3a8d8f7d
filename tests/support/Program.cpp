/*
 * Spawns the program that lies beside the assets folder and sends its output to a log file, which
 * Output and TimesPrinted read back from disk. The process id is the state the methods share: it
 * is set by the spawn and cleared by Wait, and while it is 0, Signal and the destructor do
 * nothing.
 */
#include "support/Program.h"

#include "engine/core/Assets.h"
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>

namespace Testing {

namespace {

// The pointers lead into the strings themselves, so the vector passed in must outlive the result
// and stay unchanged. The closing null marks the end for posix_spawn.
std::vector<char*> NullTerminated(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& string : strings)
        pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Fontconfig keeps its cache under the home folder, which a spawned program does not get: without a folder of its own
/// it complains wherever the system's cache is missing or not writable.
void GiveACacheFolder(std::vector<std::string>& variables, const std::filesystem::path& beside)
{
    // The equals sign belongs to the prefix, so that a longer variable name with the same
    // beginning does not match.
    constexpr std::string_view name = "XDG_CACHE_HOME=";
    if (std::ranges::any_of(variables, [&](const std::string& variable) { return variable.starts_with(name); }))
        return;
    const std::filesystem::path folder = beside / "program-cache";
    std::filesystem::create_directories(folder);
    variables.push_back(std::string(name) + folder.string());
}

} // namespace

Program::Program(std::vector<std::string> arguments, std::filesystem::path logFile, std::vector<std::string> variables)
    : log(std::move(logFile))
{
    arguments.insert(arguments.begin(), Engine::Assets::Folder().parent_path() / "vardello");
    // A bare file name has an empty parent; made absolute first, the log gives the cache folder a
    // full path.
    GiveACacheFolder(variables, std::filesystem::absolute(log).parent_path());
    const std::vector<char*> argv = NullTerminated(arguments), environment = NullTerminated(variables);

    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard output becomes a copy of the descriptor just opened for standard error. Sharing one
    // file position, the two do not overwrite each other.
    posix_spawn_file_actions_adddup2(&output, 2, 1);
    const int error = posix_spawn(&process, argv[0], &output, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&output);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), arguments[0]);
}

Program::~Program()
{
    if (process != 0) {
        Signal(SIGKILL);
        // A killed child stays a zombie until it is waited for.
        Wait();
    }
}

void Program::Signal(int signal) const
{
    if (process != 0)
        kill(process, signal);
}

int Program::Wait()
{
    int status = 0;
    // The id is cleared as it is used, so that no later Signal can reach another process that was
    // given the same number.
    waitpid(std::exchange(process, 0), &status, 0);
    // A process killed by SIGKILL, which is 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Program::Output() const
{
    return Engine::Files::Read(log).value_or("");
}

int Program::TimesPrinted(std::string_view text) const
{
    const std::string output = Output();
    int times = 0;
    // The search goes on after the end of each match, so matches do not overlap: "aa" is found
    // twice in "aaaa".
    for (std::size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size()))
        ++times;
    return times;
}

} // namespace Testing
