#pragma once

#include "economy/wallet/Cost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/SimWindowBase.h"

namespace Vardello::Combat {
class RuntimeCombo;
}

namespace Vardello::UI::Combos {

/// Turns joker shards of a combo's rarity, one for one, into exactly the shards that its next upgrade still lacks.
class JokerShardsWindow final : public SimWindow<JokerShardsWindow> {
public:
    Ref<Text> titleText;
    Ref<Text> jokerText;
    Ref<SceneObject> arrowObject;
    Ref<Text> comboShardText;
    Ref<Text> fullHintText;
    Ref<Button> convertButton;
    Ref<Text> convertButtonText;
    Ref<Button> closeButton;

    CostFormatting jokerCostFormat;
    std::string titleDefault = "Add joker combo shards";
    std::string titleFull = "No place for joker shards";

    /// Before or after opening.
    void SetData(Combat::RuntimeCombo& combo);
    /// Both do nothing without a combo.
    void Refresh();
    void OnConvert();

private:
    void OnCreate() override;
    void OnOpen() override;

    Ref<Combat::RuntimeCombo> targetCombo;
};

} // namespace Vardello::UI::Combos
