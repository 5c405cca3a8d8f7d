#include "engine/input/Inputs.h"
#include "support/EngineTest.h"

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
    EXPECT_LT(Distance(Inputs::Move(), Normalized(Vec2(-1, 1))), 1e-6f);
    EXPECT_TRUE(Inputs::WasPressed(Key::W));
    Step();
    EXPECT_FALSE(Inputs::WasPressed(Key::W));
}

TEST_F(Input, LosingFocusCancelsEveryFingerAndKey)
{
    Inputs::Push(FingerEvent{Phase::Down, 1, {10, 10}});
    Inputs::Push(FingerEvent{Phase::Down, 2, {20, 20}});
    Inputs::Push(FingerEvent{Phase::Up, 3, {30, 30}});
    Inputs::Push(KeyEvent{Key::D});
    Step();
    EXPECT_EQ(Inputs::Fingers().size(), 2u);
    EXPECT_EQ(Inputs::Events().size(), 3u);

    runtime->SetFocused(false);
    Step();
    EXPECT_TRUE(Inputs::Fingers().empty());
    EXPECT_EQ(std::get<FingerEvent>(Inputs::Events()[1]).phase, Phase::Cancel);
    EXPECT_EQ(Inputs::Move(), Vec2(0));
}

} // namespace
