#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "legacy/units/systems/IFightView.h"

#include <vector>

namespace Content::Scripts::UI::New::Unit {

/// Tells the enemies who wait their turn in a fight where on the ground they show clear of the HUD, through the main
/// camera onto the main canvas; stores itself in the fight view's slot while it exists.
class FightView final : public Engine::Component, public Crowd::IFightView {
public:
    /// The HUD's panels, all of them: a fighter under the buttons is hidden from the player as under the header.
    std::vector<Engine::Ref<Engine::RectTransform>> panels;

    bool ShowsClear(Engine::Vec3 point) const override;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Content::Scripts::UI::New::Unit
