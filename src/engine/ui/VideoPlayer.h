#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>

namespace Engine {

/// One still of a video.
struct VideoFrame {
    Sprite picture;
    std::string subtitle;
    float seconds = 1;
};

/// Plays a video made of stills, each fading in and slowly drawing nearer, on unscaled time.
class VideoPlayer final : public Component {
public:
    /// The last frame has run out.
    Event<> OnFinished;
    /// There is no frame, or the next has no picture; it has stopped.
    Event<const std::string&> OnError;

    std::vector<VideoFrame> frames;
    Ref<Image> screen;
    /// Optional.
    Ref<Text> subtitles;

    /// From the first frame.
    void Play() { Show(0); }
    void Stop() { current.reset(); }
    bool IsPlaying() const { return current.has_value(); }

private:
    void OnUpdate() override;

    void Show(std::size_t index);
    void Animate();

    std::optional<std::size_t> current;
    float elapsed = 0;
};

} // namespace Engine
