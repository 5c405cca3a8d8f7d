// The older game in frames of 1/60 s, without drawing them but for the drawn growth.
#include "OlderGame.h"
#include "OlderScreens.h"
#include "content/scenes/SceneCatalogue.h"
#include "engine/reactive/ReactiveNode.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/drawing/Overlay.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/loot/LootData.h"
#include "support/SceneFootprint.h"

#include <malloc.h>

namespace Vardello {
namespace {

namespace Scripts = ::Content::Scripts;

/// Five minutes of the older scene played from camp to camp, from an empty data folder.
void OlderPlaythrough(benchmark::State& state)
{
    constexpr double Seconds = 300;
    BenchRun run;
    OlderGame game(run);
    for (auto _ : state)
        state.counters["times_real_time"] = Seconds * 1000 / Milliseconds([&] { game.PlayFor(Seconds); });
    state.counters["kills"] = game.Kills();
    state.counters["enemy_hits"] = game.EnemyHits();
}

/// The enemies of every camp that die from now on, as the units register.
class KillCount {
public:
    KillCount()
    {
        for (Scripts::Units::Unit* unit : Scripts::Utils::CharacterUnitCache::Cache().Values())
            Watch(*unit);
        Scripts::Utils::CharacterUnitCache::OnUnitRegister().Subscribe(
            counting, [this](Scripts::Units::Unit& unit) { Watch(unit); });
    }
    int Kills() const { return kills; }

private:
    void Watch(Scripts::Units::Unit& unit)
    {
        if (unit.UnitType() == Scripts::Units::Unit::UnitTypes::Enemy)
            unit.EventOnUnitDie.Subscribe(counting, [this](auto&) { ++kills; });
    }

    Scope counting;
    int kills = 0;
};

/// Ten minutes of the older scene as the program plays it with `--scene legacy-autoplay --headless`, from an empty
/// data folder: its bot takes the quests, fights, trains, builds and puts on what it finds, gesture by gesture, and
/// the game saves as it goes. Game time over wall time, the launch left out.
void OlderBotPlaythrough(benchmark::State& state)
{
    constexpr double Seconds = 600;
    constexpr std::string_view Scene = "legacy-autoplay";
    BenchRun run;
    run.Launch(std::string(Scene));
    const KillCount count;
    const double start = Time::PreciseNow(Clock::Unscaled);
    for (auto _ : state) {
        const double wall = Milliseconds([&] { Content::FrameDriverOf(Scene)(run.runtime, start + Seconds); });
        state.counters["times_real_time"] = (Time::PreciseNow(Clock::Unscaled) - start) * 1000 / wall;
    }
    state.counters["game_seconds"] = Time::PreciseNow(Clock::Unscaled) - start;
    state.counters["kills"] = count.Kills();
}

struct CampFight {
    double milliseconds;
    double processorMilliseconds;
    int hits;
};

/// The mean frame of a fight against a camp of so many on the open ground, once it has filled and closed in, and the
/// blows that landed; without enemies, the player stands there alone, so that the scene around him is the same.
CampFight CampFrame(int enemies)
{
    constexpr int Frames = 1200;
    BenchRun run;
    OlderGame game(run);
    if (enemies > 0)
        game.AwaitSpawn(game.AddCamp(enemies));
    else
        OlderGame::WarpTo(OlderGame::OpenGround);
    const auto play = [&] {
        for (int frame = 0; frame < Frames; ++frame) {
            game.Fight();
            run.runtime.Step();
        }
    };
    play();
    double processor = 0;
    const double wall = Milliseconds([&] { processor = ProcessorMilliseconds(play); });
    return {wall / Frames, processor / Frames, game.EnemyHits() + game.PlayerHits()};
}

/// The scene costs the same in every fight, so the ratio is given without it as well.
void OlderFourTimesTheEnemies(benchmark::State& state)
{
    for (auto _ : state) {
        const CampFight none = CampFrame(0), six = CampFrame(6), twentyFour = CampFrame(24);
        const double scene = none.milliseconds, few = six.milliseconds, many = twentyFour.milliseconds;
        state.counters["0_ms"] = scene;
        state.counters["6_ms"] = few;
        state.counters["24_ms"] = many;
        state.counters["6_hits"] = six.hits;
        state.counters["24_hits"] = twentyFour.hits;
        state.counters["ratio"] = many / few;
        state.counters["ratio_without_scene"] = (many - scene) / (few - scene);
        const double sceneProcessor = none.processorMilliseconds;
        state.counters["processor_ratio"] = twentyFour.processorMilliseconds / six.processorMilliseconds;
        state.counters["processor_ratio_without_scene"] =
            (twentyFour.processorMilliseconds - sceneProcessor) / (six.processorMilliseconds - sceneProcessor);
    }
}

/// Pooled instances that exist, and how many of them are handed out.
std::pair<int, int> PooledInstances()
{
    int made = 0, out = 0;
    for (ObjectPool::Pool* pool : Scenes::FindAll<ObjectPool::Pool>(Inactive::Include)) {
        made += pool->Count();
        out += pool->Count() - pool->IdleCount();
    }
    return {made, out};
}

/// Game minutes of a growth benchmark: VARDELLO_GROWTH_MINUTES, or its own length.
int GrowthMinutes(int otherwise)
{
    const char* minutes = std::getenv("VARDELLO_GROWTH_MINUTES");
    return minutes ? std::max(1, std::atoi(minutes)) : otherwise;
}

/// Whether the growth benchmark's player opens windows and loots items: unless VARDELLO_GROWTH_BROWSING is 0, when he
/// only goes from camp to camp.
bool GrowthBrowses()
{
    const char* browsing = std::getenv("VARDELLO_GROWTH_BROWSING");
    return !browsing || std::string_view(browsing) != "0";
}

/// The first minute, then each quarter of the run.
std::vector<int> GrowthStops(int minutes)
{
    std::vector<int> stops{1};
    for (int quarter = 1; quarter <= 4; ++quarter)
        if (const int stop = minutes * quarter / 4; stop > stops.back())
            stops.push_back(stop);
    return stops;
}

/// Loot that pays in items, each kind in turn, now and then: what a drop's pickup collects.
class ItemLoot {
public:
    /// Collects the next item once its time has come.
    void Play()
    {
        if (Time::Now() < nextAt)
            return;
        nextAt = Time::Now() + Period;
        const auto& entries = Scripts::Utils::Service<Scripts::DataModels::ItemsModel>::Require().GetConfig().Entries();
        Scripts::Loot::ItemLootData(entries.at(looted++ % entries.size()).key, 1).Collect();
    }
    int Looted() const { return looted; }

private:
    /// Game seconds from one item to the next.
    static constexpr float Period = 240;
    float nextAt = Period;
    int looted = 0;
};

/// What the overlay held as it drew the last frame drawn: the atlas's rows and the pictures of boxes stored in it.
class DrawingCensus : Tracked {
public:
    DrawingCensus()
    {
        Global<Overlay>().OnTop.Subscribe(*this, [this](Batcher& batcher) {
            atlasRows = batcher.atlas.Height();
            pictures = batcher.pictures.Count();
            picturePixels = batcher.pictures.Pixels();
        });
    }

    int atlasRows = 0, pictures = 0, picturePixels = 0;
};

/// The older scene played from camp to camp for VARDELLO_GROWTH_MINUTES, or the given minutes. Every few minutes the
/// player stands and opens his windows in turn, and now and then a drop gives him an item, unless
/// VARDELLO_GROWTH_BROWSING is 0. One frame in `drawEvery` is drawn at 720 x 1280, none if it is 0. At each stop:
/// the heap in use, the resident memory, the scene's objects, the living units, the pooled instances and the windows'
/// pooled views, the reactive nodes and reactions, the items and the windows opened, and when drawn, the atlas's rows
/// and the pictures of boxes; the later stops show whether the first ones' growth goes on.
void PlayAndCountGrowth(benchmark::State& state, int defaultMinutes, int drawEvery)
{
    constexpr float BrowsingPause = 180;
    BenchRun run;
    OlderGame game(run);
    WindowRounds rounds(BrowsingPause);
    ItemLoot loot;
    DrawingCensus drawing;
    const bool browses = GrowthBrowses();
    long frame = 0;
    for (auto _ : state)
        for (const int minute : GrowthStops(GrowthMinutes(defaultMinutes))) {
            while (Time::Now() < minute * 60.f) {
                if (browses)
                    rounds.Play();
                if (rounds.Browsing())
                    game.Browse();
                else
                    game.Play();
                if (browses)
                    loot.Play();
                if (drawEvery > 0 && ++frame % drawEvery == 0)
                    run.DrawnFrame();
                else
                    run.runtime.Step();
            }
            const struct mallinfo2 heap = mallinfo2();
            const auto [pooled, handedOut] = PooledInstances();
            const Testing::PooledViewCount views = Testing::CountPooledViews();
            const ReactiveCensus reactive = CountReactiveNodes();
            const auto counter = [&](std::string_view name) -> benchmark::Counter& {
                return state.counters[fmt::format("{}_at_{:03}", name, minute)];
            };
            counter("MiB") = (heap.uordblks + heap.hblkhd) / 1048576.;
            counter("resident_MiB") = ResidentMiB("self").value_or(0);
            counter("objects") = SceneGraph::Instance().ObjectCount();
            counter("units") = Scripts::Utils::CharacterUnitCache::Cache().Count();
            counter("pooled") = pooled;
            counter("handed_out") = handedOut;
            counter("views_out") = views.out;
            counter("views_back") = views.back;
            counter("reactive") = static_cast<double>(reactive.nodes);
            counter("reactions") = static_cast<double>(reactive.reactions);
            // Each item costs its model, its saved values and the one reaction that follows its wearer.
            counter("items") =
                static_cast<double>(Scripts::Utils::Service<Scripts::DataModels::ItemsModel>::Require().All().size());
            counter("windows_opened") = rounds.Opened();
            if (drawEvery > 0) {
                counter("atlas_rows") = drawing.atlasRows;
                counter("box_pictures") = drawing.pictures;
                counter("box_picture_pixels") = drawing.picturePixels;
            }
        }
    state.counters["kills"] = game.Kills();
    state.counters["items_looted"] = loot.Looted();
    if (drawEvery > 0)
        state.counters["frames_drawn"] = static_cast<double>(frame / drawEvery);
}

/// Two hours of play, none of it drawn.
void OlderGrowthOverHours(benchmark::State& state)
{
    PlayAndCountGrowth(state, 120, 0);
}

/// An hour of the same play with one frame in twenty drawn, which keeps the hour to minutes: what the drawing holds
/// (the atlas and the pictures of boxes, the driver's buffers and textures, the canvases' meshes) shows in the resident
/// memory.
void OlderGrowthDrawn(benchmark::State& state)
{
    constexpr int DrawEvery = 20;
    PlayAndCountGrowth(state, 60, DrawEvery);
}

BENCHMARK(OlderPlaythrough)->Apply(RunOnce);
BENCHMARK(OlderBotPlaythrough)->Apply(RunOnce);
BENCHMARK(OlderFourTimesTheEnemies)->Apply(RunOnce);
BENCHMARK(OlderGrowthOverHours)->Apply(RunOnce);
BENCHMARK(OlderGrowthDrawn)->Apply(RunOnce);

} // namespace
} // namespace Vardello
