#pragma once

#include "engine/ui/Image.h"
#include "legacy/models/shield/ShieldModel.h"
#include "legacy/ui/ModelBasedView.h"

namespace Content::Scripts::UI::New::Shield {

/// One charge of the player's shield: full while it is ready, emptied when used and filling back as it cools down.
class ShieldChargeView : public Helpers::New::BaseView<std::shared_ptr<DataModels::ShieldCharge>> {
public:
    /// Filled by the share of the cooldown that has passed.
    Engine::Ref<Engine::Image> filling;

    /// How full a charge is drawn: 1 - timer / cooldown, kept within 0 and 1; full when the cooldown is 0.
    static float FillOf(float cooldownTimer, float maxCooldown);

    /// Binds the fill to the charge's timer and the shield's cooldown.
    void UpdateData(std::shared_ptr<DataModels::ShieldCharge> charge) override;
};

/// The view over the whole shield, which shows it on the hero: a mark over him while his guard is up, and a word that
/// flashes as the guard parries or blocks a blow. Its charges have views of their own.
class ShieldView : public Helpers::ModelBasedView<std::shared_ptr<DataModels::ShieldModel>> {
public:
    /// Shown while the guard is up.
    Engine::Ref<Engine::SceneObject> raisedMark;
    /// Each shown for a moment after a parry or a block.
    Engine::Ref<Engine::SceneObject> parryFlash;
    Engine::Ref<Engine::SceneObject> blockFlash;
    /// The canvas whose middle the placing measures from.
    Engine::Ref<Engine::RectTransform> screen;
    /// From the hero's feet to the point where the view stands.
    Engine::Vec3 offset{0, 1.1f, 0};
    /// How long a parry or a block shows, on unscaled time.
    float flashSeconds = 0.8f;

protected:
    void OnUpdateData() override {}

private:
    /// Follows the hero once the camera has moved, and his guard.
    void OnAfterCamera() override;
    /// Starts a flash when the guard's record of the outcome has moved on since the last look.
    void Notice(float outcomeTime, float& seen, float& flashUntil) const;

    float seenParry = -999, seenBlock = -999;
    float parryUntil = 0, blockUntil = 0;
};

} // namespace Content::Scripts::UI::New::Shield
