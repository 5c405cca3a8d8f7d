#pragma once

#include "devtools/gui/DevOverlay.h"
#include "engine/core/Geometry.h"

namespace Vardello::Autoplay {

/// Shows what the bot is doing, and the end of its journal, while it runs.
class AutoplayHud final : public DevOverlay {
public:
    Rect rect{10, 10, 360, 360};
    int journalLines = 10;

    /// The rich-text colour of a journal category.
    static std::string_view CategoryColor(std::string_view category);

private:
    bool IsShown() const override;
    void Draw() override;
};

} // namespace Vardello::Autoplay
