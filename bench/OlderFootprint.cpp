#include "OlderFootprint.h"

#include "OlderGame.h"
#include "OlderScreens.h"
#include "engine/audio/Audio.h"
#include "support/game/LateOlderTree.h"

#include <cstdio>
#include <iostream>

namespace Vardello {

namespace {

constexpr int Frames = 1200;
/// Seconds between the player's rounds of his windows in the fight.
constexpr float FightBrowsingPause = 3;

void PlayStanding(BenchRun& run)
{
    DrawFrames(run, Frames);
}

void PlayLateFight(BenchRun& run, OlderGame& game)
{
    Testing::MakeTheOlderGameLate();
    DrawFrames(run, 60);
    game.AwaitSpawn(game.AddCamp(6));
    WindowRounds rounds(FightBrowsingPause);
    DrawFrames(run, Frames, [&] {
        game.Fight();
        rounds.Play();
    });
    if (rounds.Opened() == 0)
        throw std::runtime_error("no window opened in the fight");
}

/// The child's figure, from what it printed; nothing if it failed.
std::optional<double> FootprintOf(std::string_view play)
{
    const std::string command =
        fmt::format("'{}' {} {}", std::filesystem::read_symlink("/proc/self/exe").string(), FootprintOption, play);
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return std::nullopt;
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), child))
        output += buffer.data();
    if (pclose(child) != 0)
        return std::nullopt;
    return ParseDouble(output.substr(0, output.find('\n')));
}

/// The peak of a late game in a fight with windows opened, which is what a player's peak is, and beside it the same
/// process kind standing, which pairs with the real program's `PeakMemory/Older`.
void OlderLateFightPeakMemory(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& [play, counter] : {std::pair{"late-fight", "MiB"}, std::pair{"standing", "standing_MiB"}})
            if (const std::optional<double> peak = FootprintOf(play))
                state.counters[counter] = *peak;
            else
                state.SkipWithError("the play failed");
}

BENCHMARK(OlderLateFightPeakMemory)->Name("PeakMemory/OlderLateFight")->Apply(RunOnce);

} // namespace

int PlayForFootprint(std::string_view play)
{
    try {
        BenchRun run;
        Audio::OpenLoopbackDevice();
        OlderGame game(run);
        if (play == "standing")
            PlayStanding(run);
        else if (play == "late-fight")
            PlayLateFight(run, game);
        else
            throw std::invalid_argument(fmt::format("no play {}", play));
        const std::optional<double> peak = PeakResidentMiB("self");
        if (!peak)
            throw std::runtime_error("the system tells no peak");
        std::cout << *peak << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

} // namespace Vardello
