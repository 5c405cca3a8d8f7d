#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <optional>

namespace Content::Scripts::UI::Helpers::New {

/// Remembers where a shown label was placed, so that its window can leave it there while the labels hold still: a
/// popup's button that has opened stays under the finger that goes for it.
class LabelHold final : public Engine::Component {
public:
    /// Whether the label, shown now, still stands where it was noted last frame, for the same record and on a screen
    /// of the same size.
    bool Holds(const std::shared_ptr<const void>& record, Engine::Vec2 canvas, bool shown) const;
    /// Notes the label's place after this frame's placing for its record, and whether it stood clear there of what
    /// its window keeps it off; a hidden label is forgotten.
    void Note(const std::shared_ptr<const void>& record, Engine::Vec2 canvas, bool shown, bool clear);
    /// Whether the label stood clear where it was noted: one that found no clear place need not seek one again.
    bool WasClear() const { return held && held->clear; }

private:
    void OnDisable() override { held.reset(); }

    struct Held {
        std::weak_ptr<const void> record;
        Engine::Vec2 canvas;
        Engine::Vec2 position;
        bool clear;
    };
    std::optional<Held> held;
};

} // namespace Content::Scripts::UI::Helpers::New
