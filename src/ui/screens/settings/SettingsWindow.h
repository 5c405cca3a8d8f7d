#pragma once

#include "engine/ui/Text.h"
#include "foundation/ui/SimWindowBase.h"

namespace Vardello::UI::Settings {

/// The settings. Its rows are made at the first opening, and edit values that their owners save.
class SettingsWindow final : public SimWindow<SettingsWindow> {
public:
    static constexpr const char* TITLE_LOC_KEY = "SETTINGS_TITLE";

    Ref<Text> titleLabel;
    Template sliderPrefab;
    Template togglePrefab;
    Template languagePrefab;
    Template urlButtonPrefab;
    /// Each is filled by its row.
    Ref<RectTransform> soundPlaceholder;
    Ref<RectTransform> musicPlaceholder;
    Ref<RectTransform> vibrationPlaceholder;
    Ref<RectTransform> languagePlaceholder;
    Ref<RectTransform> privacyPlaceholder;
    Ref<RectTransform> termsPlaceholder;

private:
    void OnOpen() override;

    bool spawned = false;
};

} // namespace Vardello::UI::Settings
