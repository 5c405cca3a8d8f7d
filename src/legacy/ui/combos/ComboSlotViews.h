#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/Styles.h"
#include "legacy/models/combos/ComboSlotsModel.h"
#include "legacy/ui/ModelBasedView.h"

#include <functional>

namespace Content::Scripts::UI::New::Combos {

using SlotData = std::shared_ptr<DataModels::ComboSlotModel>;

/// A filled combo button: the combo's icon on its rarity, the cooldown overlay and the block shown while the target
/// does not suit the combo. It attacks through the slot's click action, only when the combo can be used.
class ComboSlotView : public Helpers::ModelBasedView<SlotData> {
public:
    Engine::Ref<Engine::RawImage> icon;
    Engine::Ref<Engine::Text> cooldown;
    Engine::Ref<Engine::Image> cooldownFill;
    Engine::Ref<Tallomer::StyleComponents::ImageSpriteStyle> backgroundStyle;
    Engine::Ref<Engine::RectTransform> invalidTargetBlock;
    Engine::Ref<Engine::Button> button;

protected:
    void OnUpdateData() override;

private:
    void BindButton(std::shared_ptr<Engine::Computed<bool>> inCooldown,
                    std::shared_ptr<Engine::Computed<bool>> invalidTarget);
};

/// An empty combo button; it is pressable only with a click action set before it is bound.
class ComboSlotEmptyView : public Helpers::ModelBasedView<SlotData> {
public:
    using ClickAction = std::function<void(Melee::MeleeKey)>;

    Engine::Ref<Engine::Button> button;

    /// Takes effect at the next binding.
    void SetClickAction(ClickAction onClick) { onclick = std::move(onClick); }

protected:
    void OnUpdateData() override;

private:
    ClickAction onclick;
};

} // namespace Content::Scripts::UI::New::Combos
