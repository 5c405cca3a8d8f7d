/*
 * Pushes input events into the engine and reads the resulting state after a step. Events wait
 * until Step, which also ends the pressed and released marks of the step before, so the order of
 * push, step and check matters throughout. Some events are pushed directly, while others are built
 * as SDL events and go through the platform translation.
 */
#include "engine/input/Inputs.h"
#include "engine/platform/SdlInput.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace {

using namespace Engine;
using Phase = FingerEvent::Phase;
using Input = Testing::EngineTest;

TEST_F(Input, MoveIsTheStrongestSourceAndNeverLongerThanOne)
{
    Inputs::SetOnScreenStick({0.5f, 0});
    Inputs::Push(StickEvent{{0, 0.1f}});
    Step();
    EXPECT_EQ(Inputs::Move(), Vec2(0.5f, 0));

    Inputs::Push(KeyEvent{Key::W});
    Inputs::Push(KeyEvent{Key::Left});
    Step();
    // The two keys together would give a length of about 1.41, so the result is scaled to one; it
    // then beats the on-screen stick's 0.5.
    EXPECT_LT(Distance(Inputs::Move(), Normalized(Vec2(-1, 1))), 1e-6f);
    EXPECT_TRUE(Inputs::WasPressed(Key::W));
    Step();
    EXPECT_FALSE(Inputs::WasPressed(Key::W));
}

TEST_F(Input, LosingFocusCancelsEveryFingerAndKey)
{
    Inputs::Push(FingerEvent{Phase::Down, 1, {10, 10}});
    Inputs::Push(FingerEvent{Phase::Down, 2, {20, 20}});
    // Finger 3 was never down, so its Up is dropped: four pushes leave two fingers and three
    // events.
    Inputs::Push(FingerEvent{Phase::Up, 3, {30, 30}});
    Inputs::Push(KeyEvent{Key::D});
    Step();
    EXPECT_EQ(Inputs::Fingers().size(), 2u);
    EXPECT_EQ(Inputs::Events().size(), 3u);

    runtime->SetFocused(false);
    Step();
    EXPECT_TRUE(Inputs::Fingers().empty());
    // Neither finger was lifted by an event of its own, so the loss of focus must report a Cancel
    // for each; this is the second.
    EXPECT_EQ(std::get<FingerEvent>(Inputs::Events()[1]).phase, Phase::Cancel);
    EXPECT_EQ(Inputs::Move(), Vec2(0));
}

TEST_F(Input, ActionKeysAndFaceButtonsCountOncePerPressAndStayHeld)
{
    const auto key = [](SDL_Scancode code, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = code;
        return event;
    };
    const auto button = [](SDL_GameControllerButton code, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.button = static_cast<Uint8>(code);
        return event;
    };
    using Press = std::function<SDL_Event(bool)>;
    const std::pair<Press, Key> cases[] = {
        {[&](bool down) { return key(SDL_SCANCODE_E, down); }, Key::E},
        {[&](bool down) { return key(SDL_SCANCODE_R, down); }, Key::R},
        {[&](bool down) { return button(SDL_CONTROLLER_BUTTON_A, down); }, Key::GamepadSouth},
        {[&](bool down) { return button(SDL_CONTROLLER_BUTTON_Y, down); }, Key::GamepadNorth},
    };
    for (const auto& [press, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(expected));
        PushSdlInput(press(true), {100, 100});
        // The second press comes without a release and without SDL's repeat flag, so it has to be
        // recognised by the key being held already.
        PushSdlInput(press(true), {100, 100});
        Step();
        EXPECT_TRUE(Inputs::WasPressed(expected) && Inputs::IsHeld(expected));
        EXPECT_EQ(Inputs::Events().size(), 1u) << "a repeat of a held key is no second press";
        Step();
        EXPECT_TRUE(Inputs::IsHeld(expected) && !Inputs::WasPressed(expected));
        PushSdlInput(press(false), {100, 100});
        Step();
        EXPECT_TRUE(Inputs::WasReleased(expected) && !Inputs::IsHeld(expected));
    }
}

TEST_F(Input, TheGamepadStickIsReadAloneAndKeepsItsDeadZone)
{
    Inputs::Push(KeyEvent{Key::D});
    Inputs::Push(StickEvent{{-0.1f, 0}});
    Step();
    EXPECT_EQ(Inputs::GamepadStick(), Vec2(0));
    // Beyond the dead zone the value is rescaled, so 0.575 reads as 0.5, whereas the 0.1 above
    // reads as zero.
    Inputs::Push(StickEvent{{-0.575f, 0}});
    Step();
    EXPECT_NEAR(Inputs::GamepadStick().x, -0.5f, 1e-5f);
    // The sources are compared, not added: key and stick point opposite ways, and a sum would give
    // 0.5.
    EXPECT_EQ(Inputs::Move(), Vec2(1, 0)) << "the keyboard is the stronger";
}

} // namespace
