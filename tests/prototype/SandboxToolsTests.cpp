/*
 * Drives the developer console of two sandbox scenes through its drawn interface and checks what
 * each button did. The fixture finds controls by listening to the texts drawn during a frame, then
 * sends real key, text and pointer input to those places. OpenConsole must come first, as it opens
 * the window and records where the search box is; each ClickButton then filters the list to one
 * entry and clicks it. The workshop test runs a table of buttons in order within one scene, so
 * state left by one entry is there for the next.
 */
#include "combat/units/PlayerController.h"
#include "content/prototype/SandboxRigs.h"
#include "devtools/console/DevConsole.h"
#include "devtools/gui/GuiText.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Inputs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/DevGui.h"
#include "prototype/ActionSimulator.h"
#include "prototype/DamageText.h"
#include "prototype/DropSystem.h"
#include "prototype/InteractionPromptManager.h"
#include "prototype/LootMarkerBuilder.h"
#include "prototype/ProgrammaticAnimationController.h"
#include "prototype/SoundManager.h"
#include "prototype/TestAnim.h"
#include "prototype/TimeController.h"
#include "support/game/GameTest.h"

namespace Vardello::Prototype {
namespace {

/// Opens a scene's console and presses its buttons as a developer does: searching for the entry, then clicking it.
class SandboxToolsTest : public Testing::GameTest {
protected:
    // Set in the constructor, so the size is in place before a test body calls Launch.
    SandboxToolsTest() { options.size = Vec2i(540, 960); }

    void OpenConsole()
    {
        Press(Key::Backquote);
        // The search box lies just below the heading.
        searchBox = PlaceOf("Console (`)").Center() + Vec2(0, 26);
    }

    /// Shows only the button in the list, and clicks it.
    void ClickButton(const std::string& name)
    {
        // Clicking focuses the box and End puts the caret behind the old text, so one Backspace
        // per character empties it. The count is in bytes, which equals characters for the ASCII
        // names used here.
        Swipe(searchBox);
        Press(Key::End);
        for (std::size_t i = 0; i < typed.size(); ++i)
            Press(Key::Backspace);
        Inputs::Push(TextEvent{name});
        // Gives the interface frames to take in the text and narrow the list before places are
        // read.
        Step(2);
        typed = name;
        // The search box shows the name too; the button is the lower of the two.
        Swipe(LowestPlaceOf(name).Center());
    }

    // Press and release fall in separate frames, so code that polls once a frame sees the key both
    // down and up.
    void Press(Key key)
    {
        Inputs::Push(KeyEvent{key, true});
        Step();
        Inputs::Push(KeyEvent{key, false});
        Step();
    }

    // Takes a point in the tools' own coordinates, as Places reports them, and converts it to
    // screen coordinates for the pointer.
    void Swipe(Vec2 at)
    {
        ui.PressAt(DevGui::ToScreen(at));
        ui.Release();
        Step();
    }

    // Matches a part of a text, which suits headings that may carry more around it. Throws if
    // nothing drawn holds the part.
    Rect PlaceOf(std::string_view part) { return Places(part, false).at(0); }

    // Matches the whole text, so a button whose name merely contains this one is not taken. A
    // missing text throws with its name, which ends the test at the button concerned.
    Rect LowestPlaceOf(std::string_view part)
    {
        const std::vector<Rect> places = Places(part);
        if (places.empty())
            throw std::runtime_error(fmt::format("The tools show no '{}'", part));
        // In these coordinates y grows downwards, so the largest y is the lowest place.
        return *std::ranges::max_element(places, {}, &Rect::y);
    }

    /// Where texts are drawn that are the part, or that hold it.
    std::vector<Rect> Places(std::string_view part, bool whole = true)
    {
        std::vector<Rect> places;
        // Ties the subscription to this call: the callback writes to the local list and must not
        // be called after it is gone.
        const Scope listener;
        Gui::TextBlock::OnDrawn().Subscribe(listener, [&](const std::string& text, Rect rect) {
            if (whole ? text == part : text.find(part) != std::string::npos)
                places.push_back(rect);
        });
        // Texts are reported as they are drawn, so a frame has to run before there is anything to
        // return. Every lookup therefore advances the game by one frame.
        Step();
        return places;
    }

    // What the search box holds now. It has to match the box exactly, or ClickButton deletes too
    // few characters and the next search starts with leftovers.
    std::string typed;
    // Filled by OpenConsole and reused for each click, so it is right only while the window stays
    // where it was.
    Vec2 searchBox;
};

TEST_F(SandboxToolsTest, ThePrototypeSceneRunsItsScriptFromItsButton)
{
    Launch("prototype");
    OpenConsole();
    ClickButton("TransactionContents");
    EXPECT_TRUE(WasLogged("Stats: Hands=5, Legs=1, Spin=2, Jump=1"));
    // ClickButton ends with a frame, so the script has run by the time these checks are made.
    EXPECT_EQ(Scenes::FindFirst<ActionSimulator>()->trainers[0].level, 2);
}

TEST_F(SandboxToolsTest, EveryWorkshopToolRunsFromItsButton)
{
    Launch("workshop");
    Player().Object().SetPosition({0, 0, -10});
    Step(30);
    OpenConsole();
    const auto exists = [](std::string_view name) { return Scenes::FindByName(name) != nullptr; };
    // The returned check keeps a view of the line, not a copy. String literals are fine here; a
    // temporary string would be gone before the check runs.
    const auto logged = [this](std::string_view line) { return [this, line] { return WasLogged(line); }; };
    auto* rig = Scenes::FindFirst<ProgrammaticAnimationController>();
    auto* preview = Scenes::FindFirst<TestAnim>();
    // The checks below use both pointers without testing them again.
    ASSERT_TRUE(rig && preview);
    // A strike played as a game plays it is eased; the tracks that the test buttons start are not.
    const auto eased = [&] { return !rig->activeTracks.empty() && rig->activeTracks.back().ease; };
    // The button name must equal the drawn label, since ClickButton looks for the whole text. The
    // check runs after the click, once the button's frame is over.
    struct Case {
        std::string button;
        std::function<bool()> done;
    };
    // The order matters. Author Capture Key supplies the key that Author Test Play and Author Save
    // use, and Library Play needs the saved entry. Music is started, restarted and then stopped,
    // prompts are shown before they are hidden, and Exit Preview expects to undo the pose entries
    // before it. A new entry should go where it does not disturb such a chain.
    const std::vector<Case> cases{
        {"Build Checker Ground", [&] { return exists("CheckerGround"); }},
        {"Build Gym Layout", [&] { return exists("GymRoot") && exists("Treadmill"); }},
        {"Build Vending Machine", logged("[GymBuilder] Created vending machine")},
        {"Build Bed", logged("[GymBuilder] Created bed")},
        {"Build Gold Mine", logged("[GymBuilder] Created simple gold mine")},
        {"Build House", logged("[GymBuilder] Created house")},
        {"Build House UI", logged("[HouseUIBuilder] Created House UI")},
        {"Build Loot Marker Here", [&] { return exists("LootMarker"); }},
        {"Build Gold Coin Piles", logged("[LootMarkerBuilder] Created 3 gold coin pile prefabs")},
        {"Apply Loot Materials", [&] { return Scenes::FindFirst<LootMarkerAutoSetup>() != nullptr; }},
        {"Strikes: Init Defaults", [&] { return rig->bones[0].defaultsCaptured; }},
        {"Strikes: Test Punch Left", [&] { return !rig->activeTracks.empty(); }},
        {"Strikes: Test Punch Right", [&] { return !rig->activeTracks.empty(); }},
        {"Strikes: Test Spin", [&] { return !rig->activeTracks.empty(); }},
        {"Strikes: Test Uppercut Right", [&] { return !rig->activeTracks.empty(); }},
        {"Strikes: Test Hook Right", [&] { return !rig->activeTracks.empty(); }},
        {"Strikes: Play Punch Left", [&] { return eased(); }},
        {"Strikes: Play Punch Right", [&] { return eased(); }},
        {"Strikes: Play Spin", [&] { return eased(); }},
        {"Strikes: Play Uppercut Right", [&] { return eased(); }},
        {"Strikes: Play Hook Right", [&] { return eased(); }},
        {"Strikes: Author Capture Key", [&] { return rig->authoring.keys.size() == 1; }},
        {"Strikes: Author Test Play", [&] { return !rig->activeTracks.empty(); }},
        {"Strikes: Author Save", [&] { return rig->library.size() == 1; }},
        {"Strikes: Library Play", [&] { return !rig->activeTracks.empty(); }},
        {"Legs: Walk Or Stop", [&] { return Scenes::FindFirst<Content::CircleWalker>()->walking; }},
        {"Pose: Test Animation Hit2", [&] { return preview->animator->CurrentState().name == "Hit2"; }},
        {"Pose: Apply Pose", [&] { return preview->animator->speed == 0; }},
        {"Pose: Apply Blend Pose", [&] { return preview->previewGraph.has_value(); }},
        {"Pose: Exit Preview", [&] { return !preview->previewGraph && preview->animator->speed == 1; }},
        {"DropSystem.Test", [&] { return Service<DropSystem>::Get() != nullptr; }},
        {"Fly Off Damage", [&] { return Scenes::FindFirst<DamageText>() != nullptr; }},
        {"Fly Off Message", [&] { return exists("DamageTextOverlay"); }},
        {"Prompts: Show Over A Building",
         [&] { return InteractionPromptManager::Instance()->promptsByBuilding.size() == 1; }},
        {"Prompts: Hide", [&] { return InteractionPromptManager::Instance()->promptsByBuilding.empty(); }},
        {"Time Controller On Or Off (A, S, D)", [&] { return Scenes::FindFirst<TimeController>()->IsEnabled(); }},
        {"Music: Start", [&] { return exists("AnthemMusic80s"); }},
        {"Music: Restart", [&] { return Scenes::FindFirst<SoundManager>()->musicSource; }},
        {"Music: Stop", [&] { return !Scenes::FindFirst<SoundManager>()->musicSource; }},
        {"Play Loot Chime", [&] { return exists("OneShotAudio"); }},
        {"Play Chime", [&] { return exists("OneShotAudio"); }},
        {"Ambient Loop On Or Off", [&] { return exists("AmbientMusic"); }},
        {"Fixed Anthem On Or Off",
         [&] {
             // The object's name alone does not tell which music plays, so the clip's name is
             // checked as well. The lookup gives null when no such object exists.
             const SceneObject* anthem = Scenes::FindByName("AnthemMusic80s");
             return anthem && anthem->Get<AudioSource>().clip->Name() == "Anthem80sSynth";
         }},
        {"Melee Script Nodes", logged("[MeleeNodes] \u23f1 Time since Last Block [Melee/Time since Last Block]")},
    };
    for (const Case& c : cases) {
        ClickButton(c.button);
        // A failed check is reported with its button and the loop goes on; a button that cannot be
        // found throws and stops the test.
        EXPECT_TRUE(c.done()) << c.button;
    }
    DevConsole& console = Service<DevConsole>::Require();
    // The Music: Stop entry ends without a music source, yet one is expected after this edit:
    // setting the variable has to start the music, not just store the number.
    console.Variable("music_bpm").Set(140.f);
    const Ref<AudioSource> music = Scenes::FindFirst<SoundManager>()->musicSource;
    ASSERT_TRUE(music) << "an edit of the music's fields renders it anew";
    // Four bars of four beats are 16 beats; at 140 beats a minute they last about 6.86 s.
    EXPECT_NEAR(music->clip->Length(), 16 * 60 / 140.f, 1e-3);
    // The 4 covers the entries not in the table. A tool added to the workshop makes this fail
    // until it gets a case of its own or is counted here.
    EXPECT_EQ(console.Entries().size(), cases.size() + 4)
        << "every button is pressed here, but for Hit1 and Hit3; and the music's two fields";
    Screenshot("workshop_sandbox_tools");
}

} // namespace
} // namespace Vardello::Prototype
