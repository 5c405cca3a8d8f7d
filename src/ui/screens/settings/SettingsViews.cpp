/*
 * Drives the rows of the settings window. OnCreate connects a row's controls, and Bind derives the
 * title and icon names from the row's key and shows the current value. A change goes straight to
 * the sound manager, the haptic service or the selected locale, and the row then updates what it
 * shows. The link rows hold no value and only open a page.
 */
#include "ui/screens/settings/SettingsViews.h"

#include "combat/feedback/HapticService.h"
#include "engine/platform/Platform.h"
#include "foundation/text/IconUtils.h"
#include "foundation/text/LocalizationUtils.h"
#include "ui/screens/notifications/NotificationWindow.h"
#include "world/sound/SettingNames.h"
#include "world/sound/SoundManager.h"

namespace Vardello::UI::Settings {

using RawImageExtensions::ApplyIconByKey;
using Vardello::Settings::SettingNames;

namespace {

std::string Title(const std::string& key)
{
    return LocalizationUtils::Localize("SETTINGS_TITLE_" + key);
}

std::string StateIcon(const std::string& key, bool on)
{
    // A key of "abc" gives "icon_abc_on" or "icon_abc_off".
    return fmt::format("icon_{}_{}", key, on ? "on" : "off");
}

} // namespace

void SettingsSliderView::OnCreate()
{
    slider->OnValueChanged.Subscribe(*this, &SettingsSliderView::OnValueChanged);
}

void SettingsSliderView::Bind(std::string rowKey, Target volume)
{
    key = std::move(rowKey);
    target = volume;
    label->SetText(Title(key));
    handleStyle->Apply(fmt::format("icon_{}_handler", key));

    const auto& sound = Service<Sound::SoundManager>::Require();
    // Set without notifying, so that showing the stored volume does not write it back through
    // OnValueChanged.
    slider->SetValueWithoutNotify(target == Target::Music ? sound.MusicVolume() : sound.SfxVolume());
    ApplyIconByKey(*icon, StateIcon(key, slider->Value() > 0));
}

void SettingsSliderView::OnValueChanged(float value)
{
    auto& sound = Service<Sound::SoundManager>::Require();
    if (target == Target::Music)
        sound.SetMusicVolume(value);
    else
        sound.SetSfxVolume(value);
    // Any volume above zero counts as on, and the icon turns to off only at silence.
    ApplyIconByKey(*icon, StateIcon(key, value > 0));
}

void SettingsToggleView::OnCreate()
{
    button->OnClick.Subscribe(*this, &SettingsToggleView::OnButtonClick);
}

void SettingsToggleView::Bind(std::string rowKey)
{
    key = std::move(rowKey);
    label->SetText(Title(key));
    ShowState();
}

void SettingsToggleView::OnButtonClick()
{
    auto& haptics = Service<Systems::HapticService>::Require();
    // The service holds the state and ShowState reads it back from there, so the row keeps no copy
    // that could drift.
    haptics.SetHapticsEnabled(!haptics.HapticsEnabled());
    ShowState();
}

void SettingsToggleView::ShowState()
{
    const bool on = Service<Systems::HapticService>::Require().HapticsEnabled();
    slider->SetValueWithoutNotify(on ? 1 : 0);
    knobStyle->Apply(StateIcon(key, on) + "_handler");
    ApplyIconByKey(*icon, StateIcon(key, on));
}

void SettingsLanguageView::OnCreate()
{
    prevButton->OnClick.Subscribe(*this, [this] { Switch(-1); });
    nextButton->OnClick.Subscribe(*this, [this] { Switch(+1); });
    // With a single locale there is nothing to step to, so both buttons are disabled.
    prevButton->SetInteractable(SupportedLocales.size() > 1);
    nextButton->SetInteractable(SupportedLocales.size() > 1);
}

void SettingsLanguageView::Bind(const std::string& key)
{
    label->SetText(Title(key));
    ApplyIconByKey(*icon, "icon_" + key);
    const auto current = std::ranges::find(SupportedLocales, Localisation::SelectedLocale());
    // A selected locale that is not in the list shows as the first entry, but is not changed until
    // Switch runs.
    index = current == SupportedLocales.end() ? 0 : static_cast<int>(current - SupportedLocales.begin());
    ShowValue();
}

void SettingsLanguageView::Switch(int direction)
{
    constexpr int Count = SupportedLocales.size();
    // Adding Count keeps the sum from going negative, since % in C++ keeps the sign of its left
    // side. With three locales, index 0 and direction -1 give (0 - 1 + 3) % 3 = 2.
    index = (index + direction + Count) % Count;
    Localisation::SelectLocale(SupportedLocales[index]);
    ShowValue();
}

void SettingsLanguageView::ShowValue()
{
    valueLabel->SetText(LocalizationUtils::Localize(fmt::format("SETTINGS_LANG_{}", SupportedLocales[index])));
}

void SettingsUrlButtonView::OnCreate()
{
    button->OnClick.Subscribe(*this, &SettingsUrlButtonView::OnClick);
}

void SettingsUrlButtonView::Bind(std::string rowKey)
{
    key = std::move(rowKey);
    label->SetText(Title(key));
}

void SettingsUrlButtonView::OnClick() const
{
    // A row bound to another key ignores the press.
    if (key != SettingNames::PRIVACY && key != SettingNames::TERMS)
        return;
    // The browser opens over the game, or not at all: the banner tells which, and where the page is.
    const std::string& url = key == SettingNames::PRIVACY ? PRIVACY_POLICY_URL() : TERMS_OF_USE_URL();
    // Without an address the banner names the page by its title. Otherwise it shows the address,
    // and the result of OpenUrl picks the wording.
    if (url.empty())
        Notifications::Notify("SETTINGS_LINK_MISSING", {Title(key)});
    else
        Notifications::Notify(Platform::OpenUrl(url) ? "SETTINGS_LINK_OPENING" : "SETTINGS_LINK_ELSEWHERE", {url});
}

} // namespace Vardello::UI::Settings
