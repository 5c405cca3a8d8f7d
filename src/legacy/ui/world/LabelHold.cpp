/*
 * Holds a label only while its record, canvas size and anchored position exactly equal those last
 * noted, so even a slight move ends the hold.
 */
#include "legacy/ui/world/LabelHold.h"

#include "engine/scene/SceneObject.h"

namespace Content::Scripts::UI::Helpers::New {

bool LabelHold::Holds(const std::shared_ptr<const void>& record, Engine::Vec2 canvas, bool shown) const
{
    // The null check matters: an expired record locks to null and would otherwise equal a null
    // one.
    return shown && held && record && held->record.lock() == record && held->canvas == canvas &&
           held->position == Object().Get<Engine::RectTransform>().AnchoredPosition();
}

void LabelHold::Note(const std::shared_ptr<const void>& record, Engine::Vec2 canvas, bool shown, bool clear)
{
    if (!shown || !record) {
        held.reset();
        return;
    }
    held = Held{record, canvas, Object().Get<Engine::RectTransform>().AnchoredPosition(), clear};
}

} // namespace Content::Scripts::UI::Helpers::New
