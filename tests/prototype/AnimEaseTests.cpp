/*
 * Calls the easing curves through one function pointer type, so that a single loop can check the
 * end points they share and a table can check the inputs on which they differ.
 */
#include "prototype/AnimEase.h"

#include <gtest/gtest.h>

namespace Vardello::Prototype {
namespace {

using Ease = float (*)(float);

TEST(AnimEaseTest, EveryCurveRunsFromZeroToOne)
{
    for (const Ease ease :
         {AnimEase::Linear, AnimEase::QuadIn, AnimEase::QuadOut, AnimEase::QuadInOut, AnimEase::CubicIn,
          AnimEase::CubicOut, AnimEase::CubicInOut, AnimEase::ExpoIn, AnimEase::ExpoOut, AnimEase::ExpoInOut,
          AnimEase::SineIn, AnimEase::SineOut, AnimEase::SineInOut}) {
        EXPECT_NEAR(ease(0), 0, 1e-6);
        EXPECT_NEAR(ease(1), 1, 1e-6);
    }
    // These curves are symmetric about their middle, so they must pass through one half there.
    for (const Ease ease : {AnimEase::QuadInOut, AnimEase::CubicInOut, AnimEase::ExpoInOut, AnimEase::SineInOut})
        EXPECT_NEAR(ease(0.5f), 0.5f, 1e-6);
}

TEST(AnimEaseTest, EachCurveHandlesItsInputAsItSays)
{
    struct Case {
        Ease ease;
        float x, expected;
    };
    // Outside 0 to 1 some curves go on and others stop: QuadIn squares -1 to 1 and SineIn reaches
    // 2, but QuadOut holds at 0 and CubicOut at 1. ExpoIn jumps from 0 to 2^-10 just above zero.
    for (const Case& c :
         {Case{AnimEase::QuadIn, -1, 1}, Case{AnimEase::CubicIn, 2, 8}, Case{AnimEase::QuadOut, -3, 0},
          Case{AnimEase::CubicOut, 4, 1}, Case{AnimEase::SineIn, 2, 2}, Case{AnimEase::SineOut, 2, 0},
          Case{AnimEase::ExpoIn, -5, 0}, Case{AnimEase::ExpoIn, 1e-30f, 0.0009765625f}, Case{AnimEase::ExpoOut, 7, 1},
          Case{AnimEase::ExpoOut, 0.99999f, 0.99902f}, Case{AnimEase::ExpoInOut, 0.25f, 0.015625f},
          Case{AnimEase::ExpoInOut, 0.75f, 0.984375f}, Case{AnimEase::ExpoInOut, -2, 0},
          Case{AnimEase::ExpoInOut, 3, 1}, Case{AnimEase::CubicInOut, 0.25f, 0.0625f}})
        EXPECT_NEAR(c.ease(c.x), c.expected, 1e-5) << c.x;
}

} // namespace
} // namespace Vardello::Prototype
