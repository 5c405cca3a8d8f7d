/*
 * Fills the settings window: the title is set at every opening, while the six rows are spawned and
 * bound once, each into its own placeholder.
 */
#include "ui/screens/settings/SettingsWindow.h"

#include "foundation/text/LocalizationUtils.h"
#include "foundation/ui/PooledViews.h"
#include "ui/screens/settings/SettingsViews.h"
#include "world/sound/SettingNames.h"

namespace Vardello::UI::Settings {

void SettingsWindow::OnOpen()
{
    titleLabel->SetText(LocalizationUtils::Localize(TITLE_LOC_KEY));
    // The exchange yields false only at the first opening. Without it, each further opening would
    // put a second set of rows into the same placeholders.
    if (std::exchange(spawned, true))
        return;

    using Rows = Vardello::Settings::SettingNames;
    using Volume = SettingsSliderView::Target;
    const ViewSize size = ViewSize::Stretch();
    SpawnView<SettingsSliderView>(sliderPrefab, *soundPlaceholder, size).Bind(Rows::SOUND, Volume::Sfx);
    SpawnView<SettingsSliderView>(sliderPrefab, *musicPlaceholder, size).Bind(Rows::MUSIC, Volume::Music);
    SpawnView<SettingsToggleView>(togglePrefab, *vibrationPlaceholder, size).Bind(Rows::VIBRATION);
    SpawnView<SettingsLanguageView>(languagePrefab, *languagePlaceholder, size).Bind(Rows::LANGUAGE);
    SpawnView<SettingsUrlButtonView>(urlButtonPrefab, *privacyPlaceholder, size).Bind(Rows::PRIVACY);
    SpawnView<SettingsUrlButtonView>(urlButtonPrefab, *termsPlaceholder, size).Bind(Rows::TERMS);
}

} // namespace Vardello::UI::Settings
