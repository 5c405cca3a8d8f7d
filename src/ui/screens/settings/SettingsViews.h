#pragma once

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseView.h"
#include "foundation/ui/Style.h"

// The rows of the settings window. A row's key names its title, "SETTINGS_TITLE_<key>", and its icons and styles.
namespace Vardello::UI::Settings {

/// One of the sound manager's two volumes.
class SettingsSliderView final : public BaseView {
public:
    enum class Target { Sfx, Music };

    Ref<Slider> slider;
    Ref<Text> label;
    Ref<Image> icon;
    /// Has the variant "icon_<key>_handler".
    Ref<Style> handleStyle;

    void Bind(std::string rowKey, Target volume);

private:
    void OnCreate() override;
    void OnValueChanged(float value);

    Target target = Target::Sfx;
    std::string key;
};

/// The vibration switch.
class SettingsToggleView final : public BaseView {
public:
    /// Shows 0 or 1; the button takes the taps.
    Ref<Slider> slider;
    Ref<Button> button;
    Ref<Text> label;
    Ref<Image> icon;
    /// Has the variants "icon_<key>_on_handler" and "icon_<key>_off_handler".
    Ref<Style> knobStyle;

    void Bind(std::string rowKey);

private:
    void OnCreate() override;
    void OnButtonClick();
    void ShowState();

    std::string key;
};

/// Steps through the game's languages.
class SettingsLanguageView final : public BaseView {
public:
    static constexpr std::array<std::string_view, 1> SupportedLocales{"en"};

    Ref<Button> prevButton;
    Ref<Button> nextButton;
    Ref<Text> label;
    Ref<Text> valueLabel;
    Ref<Image> icon;

    void Bind(const std::string& key);
    /// -1 is the previous language and +1 the next; both wrap around.
    void Switch(int direction);

private:
    void OnCreate() override;
    void ShowValue();

    int index = 0;
};

/// Opens the privacy policy or the terms of use, whose addresses are settings of the build.
class SettingsUrlButtonView final : public BaseView {
public:
    /// The addresses, read from the build's settings.
    static const std::string& PRIVACY_POLICY_URL() { return Platform::Setting("privacyUrl"); }
    static const std::string& TERMS_OF_USE_URL() { return Platform::Setting("termsUrl"); }

    Ref<Button> button;
    Ref<Text> label;

    void Bind(std::string rowKey);

private:
    void OnCreate() override;
    void OnClick() const;

    std::string key;
};

} // namespace Vardello::UI::Settings
