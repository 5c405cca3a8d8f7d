/*
 * Records how long each frame took and draws a see-through panel of frame rate, memory, sound and
 * drawing figures. OnUpdate feeds frameSeconds and holds it to FramesKept entries, from which
 * DrawFrameRate takes its mean, worst frame and graph. The preset decides how many of the other
 * groups follow; their figures are read afresh at each draw.
 */
#include "devtools/overlays/PerformanceOverlay.h"

#include "devtools/gui/Gui.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Scenes.h"

#include <numeric>

namespace Vardello {

namespace {

constexpr float Width = 148;
/// The frame time that fills the graph.
constexpr float GraphSeconds = 0.05f;

// Green below about 18.2 ms, yellow below about 35.7 ms, red from there on. The limits lie a
// little under 60 and 30 fps, so slight jitter around a steady 60 or 30 does not change the
// colour.
Color RateColor(float frameSeconds)
{
    if (frameSeconds < 1 / 55.f)
        return Color::Hex(0x76D44A);
    return Color::Hex(frameSeconds < 1 / 28.f ? 0xF3C84B : 0xF0564A);
}

void Figure(std::string_view name, const std::string& value)
{
    const Rect row = Gui::Reserve(12);
    Gui::Tag(row.Min(), name, {11, Color::Hex(0x99A3B8)});
    // The pivot sets the value's top right corner on the row's right edge, so figures of any width
    // line up there.
    Gui::Tag({row.Max().x, row.y}, value, Gui::Styles::Small, {.pivot = {1, 0}});
}

void DrawMemory()
{
    const Platform::MemoryUse memory = Platform::Memory();
    Gui::Gap(4);
    // Shifting by 20 divides by 1,048,576 and drops the remainder.
    Figure("RAM", fmt::format("{} MB", memory.residentBytes >> 20));
    Figure("RAM peak", fmt::format("{} MB", memory.peakResidentBytes >> 20));
}

void DrawAudio()
{
    Gui::Gap(4);
    Figure("Sounds playing", std::to_string(Audio::PlayingCount()));
    Figure("Volume", fmt::format("{:.0f}%", Audio::MasterVolume() * 100));
}

void DrawAdvanced()
{
    const DrawStatistics drawn = WorldPainter::Statistics();
    Gui::Gap(4);
    Figure("Screen", fmt::format("{}×{}", Screen::Size().x, Screen::Size().y));
    Figure("World draws", std::to_string(drawn.draws));
    Figure("Triangles", std::to_string(drawn.triangles));
    Figure("Scene objects", std::to_string(Scenes::ObjectCount()));
}

} // namespace

void PerformanceOverlay::OnUpdate()
{
    // Unscaled time leaves the game's time scale out of the figures. The floor keeps the mean
    // above zero, which the division in DrawFrameRate needs.
    frameSeconds.push_back(std::max(Time::UnscaledDelta(), 1e-4f));
    if (frameSeconds.size() > FramesKept)
        frameSeconds.pop_front();
}

void PerformanceOverlay::Draw()
{
    // DrawFrameRate divides by the number of frames and takes their maximum, and neither works on
    // an empty queue.
    if (frameSeconds.empty())
        return;
    const Rect place{Gui::ScreenSize().x - Width - 6, 418, Width, 0};
    Gui::Panel(
        "Performance",
        {.rect = place, .background = Gui::Palette::Panel.WithAlpha(0.7f), .handleHeight = 0, .takesTouches = false},
        [this] {
            DrawFrameRate();
            if (preset != Preset::Fps)
                DrawMemory();
            if (preset == Preset::Full) {
                DrawAudio();
                DrawAdvanced();
            }
        });
}

void PerformanceOverlay::DrawFrameRate() const
{
    // The rate comes from the mean time, not from a mean of rates: frames of 10 and 30 ms give 20
    // ms, so 50 fps.
    const float mean = std::reduce(frameSeconds.begin(), frameSeconds.end()) / frameSeconds.size();
    Gui::Label(fmt::format("{:.0f} fps", 1 / mean), {18, RateColor(mean), true});

    const Rect graph = Gui::Reserve(36);
    Gui::Fill(graph, Colors::White.WithAlpha(0.08f));
    const float barWidth = graph.width / FramesKept;
    // Bars are laid against the right edge, so the newest frame stays there while the queue is
    // still filling.
    float x = graph.Max().x - barWidth * frameSeconds.size();
    for (const float seconds : frameSeconds) {
        // 25 ms fills half the height; anything over 50 ms is cut off at the top.
        const float height = graph.height * Clamp01(seconds / GraphSeconds);
        Gui::Fill({x, graph.Max().y - height, barWidth, height}, RateColor(seconds));
        x += barWidth;
    }

    Figure("Mean frame", fmt::format("{:.1f} ms", mean * 1000));
    Figure("Worst frame", fmt::format("{:.1f} ms", std::ranges::max(frameSeconds) * 1000));
}

} // namespace Vardello
