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

/// The view over the whole shield, which shows nothing of its own: its charges have views of their own.
class ShieldView : public Helpers::ModelBasedView<std::shared_ptr<DataModels::ShieldModel>> {
protected:
    void OnUpdateData() override {}
};

} // namespace Content::Scripts::UI::New::Shield
