/*
 * Steps through the stills by time: Play shows the first, then OnUpdate animates it until its
 * seconds are up and shows the next, or stops and raises OnFinished after the last.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float ZoomPerSecond = 0.025f;

} // namespace

void VideoPlayer::OnUpdate()
{
    if (!current)
        return;
    elapsed += Time::UnscaledDelta();
    if (elapsed < frames.at(*current).seconds) {
        Animate();
    } else if (*current + 1 < frames.size()) {
        Show(*current + 1);
    } else {
        // Stopped before the event, so that a handler may call Play without having it undone.
        Stop();
        OnFinished.Raise();
    }
}

void VideoPlayer::Show(std::size_t index)
{
    // The bounds test also catches Play on an empty list.
    if (index >= frames.size() || !frames[index].picture) {
        Stop();
        OnError.Raise("The video has no picture for frame " + std::to_string(index));
        return;
    }
    current = index;
    elapsed = 0;
    screen->SetSprite(frames[index].picture);
    if (subtitles)
        subtitles->SetText(frames[index].subtitle);
    Animate();
}

void VideoPlayer::Animate()
{
    screen->SetAlpha(Clamp01(elapsed / FadeSeconds));
    // After 4 seconds the scale is 1.1.
    screen->Object().SetLocalScale(1 + elapsed * ZoomPerSecond);
}

} // namespace Engine
