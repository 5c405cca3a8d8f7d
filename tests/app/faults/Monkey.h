#pragma once

#include "app/faults/Playground.h"
#include "engine/core/Random.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Runtime.h"

#include <array>

namespace Testing {

/// Taps, drags and holds at random with several fingers, through uneven frames, pauses and resizes. So that it meets
/// more than the street it starts in, it aims most touches at controls and is carried about the open part of the map.
/// It plays whichever scene runs, the live town or the older game, through that scene's playground.
class Monkey {
public:
    /// Where a thumb finds the stick, as shares of the screen.
    static constexpr Engine::Vec2 ThumbPlace{0.25f, 0.2f};

    Monkey(Engine::Runtime& runtime, std::uint64_t seed)
        : runtime(runtime), random(seed), playground(Playground::OfRunningScene())
    {
    }

    /// For so many unscaled seconds. Its fingers stay where they are afterwards.
    void Play(double seconds);
    void LiftFingers();

private:
    struct Finger {
        bool isDown = false;
        Engine::Vec2 position{};
        /// Pixels a second.
        Engine::Vec2 velocity{};
        float secondsLeft = 0;
    };

    bool Chance(float probability) { return random.Value() < probability; }
    float FrameLength();
    void Disturb(float seconds);
    void Travel();
    void Press(int id);
    void Continue(int id, float seconds);
    void Report(int id, Engine::FingerEvent::Phase phase);
    Engine::Vec2 Aim();

    Engine::Runtime& runtime;
    Engine::RandomStream random;
    std::unique_ptr<Playground> playground;
    std::array<Finger, 4> fingers;
    /// Presses a second, for each free finger.
    float eagerness = 1;
    /// In such a spell it leaves the menus alone and goes where the story leads, or it would never win a fight.
    bool isKeen = true;
};

} // namespace Testing
