#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Content::Scripts::UI::New::Combos {

class ComboSlotView;

/// Shows on a combo button how far the charge of its combo has filled while its owner holds it: the slam goes off by
/// itself once the fill is whole, so that a player sees what his press waits for rather than press again; and says
/// "too far" for a moment when a press fell short because its target stood out of reach.
class ComboChargeView final : public Engine::Component {
public:
    Engine::Ref<ComboSlotView> view;
    /// A radial fill over the button, shown only while the charge fills.
    Engine::Ref<Engine::Image> fill;
    /// The word that a press fell short for want of reach, shown only a moment after it did.
    Engine::Ref<Engine::SceneObject> tooFar;

private:
    void OnLateUpdate() override;
    /// The share of the charge that the combo's owner has held, or none while he holds no charge of its key.
    std::optional<float> Progress() const;
    /// Whether the button's combo had a press fall short for want of reach a moment ago.
    bool WaitsForReach() const;
};

} // namespace Content::Scripts::UI::New::Combos
