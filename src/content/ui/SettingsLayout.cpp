/*
 * Lays out the settings window and the window that asks for a rating. The settings window holds no
 * finished rows: it has empty placeholders, and row templates for a slider, a switch, a language
 * selector and a link, which its component can put into them. The three setting rows share one
 * builder for the card, icon and label, and then add their own control. The rating window works
 * likewise, with an empty row for stars and a template for one star.
 */
#include "content/ui/SettingsLayout.h"

#include "content/ui/kit/Kit.h"
#include "foundation/ui/Styles.h"
#include "ui/screens/settings/RateUsWindow.h"
#include "ui/screens/settings/SettingsViews.h"
#include "ui/screens/settings/SettingsWindow.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::RateUs;
using namespace UI::Settings;

namespace {

// Shared by the rows and their placeholders, so that a row fits the place kept for it.
constexpr float RowHeight = 164;
constexpr float ControlWidth = 450;

/// Makes the root a card that begins with the view's icon and label; the control follows at its right end.
template <class View>
View& MakeSettingRow(SceneObject& root)
{
    // The label takes the free width, so a control added to the root afterwards lands at the right
    // end. With a control of 450, the row's 800 less 52 of padding and 92 of icon leaves 206 for
    // the label, before spacing.
    Node card = MakeRowCard(Node(root).Size(800, RowHeight)).Pad({26, 26, 0, 10});
    auto& view = root.Add<View>();
    view.icon = AddIcon(card, {}, 92);
    view.label = AddLabel(card).FillWidth().AlignText(Align::MiddleLeft);
    return view;
}

Box Knob(const Tone& tone)
{
    return Looks::Raised(tone, Box::Round);
}

Template VolumeRowTemplate()
{
    return Template("VolumeRow", [](SceneObject& root) {
        auto& view = MakeSettingRow<SettingsSliderView>(root);
        Node slider = AddSlider(root, "Slider").Width(ControlWidth);
        view.slider = slider;
        // The style sits on the handle, not on the row. It has a look for sound and one for music,
        // so that one template can serve both.
        view.handleStyle =
            AddStyle<ImageSpriteStyle>(slider["Handle"].Object(), {{"icon_sound_handler", Knob(Tones::Blue)},
                                                                   {"icon_music_handler", Knob(Tones::Pink)}});
    });
}

Template SwitchRowTemplate()
{
    return Template("SwitchRow", [](SceneObject& root) {
        auto& view = MakeSettingRow<SettingsToggleView>(root);
        // A switch is a short slider that is pressed like a button; the slider merely shows the
        // state.
        Node toggle = AddSlider(root, "Switch", Tones::Green).Width(200).AsButton();
        toggle["Track"].StretchX().Height(76);
        view.button = toggle;
        view.slider = toggle;
        // Keeps a drag from moving the knob by itself, apart from the setting. It goes through the
        // field, so it must follow the line that fills it.
        view.slider->interactable = false;
        view.knobStyle =
            AddStyle<ImageSpriteStyle>(toggle["Handle"].Object(), {{"icon_vibration_on_handler", Knob(Tones::Green)},
                                                                   {"icon_vibration_off_handler", Knob(Tones::Grey)}});
    });
}

Template LanguageRowTemplate()
{
    return Template("LanguageRow", [](SceneObject& root) {
        auto& view = MakeSettingRow<SettingsLanguageView>(root);
        Node selector = AddRow(root, Space::Tight).Width(ControlWidth);
        view.prevButton = AddIconButton(selector, "Previous", "ui_left", Tones::Secondary, 100);
        // Fills what the two buttons of 100 leave of the 450, so the arrows stay put when the
        // language's name changes in length.
        view.valueLabel = AddLabel(selector).Named("Value").FillWidth().Tint(Palette::Gold);
        view.nextButton = AddIconButton(selector, "Next", "ui_right", Tones::Secondary, 100);
    });
}

Template LinkTemplate()
{
    return Template("Link", [](SceneObject& root) {
        // Stretched over the root, so the link takes whatever size its placeholder has.
        Node button = AddButton(root, "Open", {}, Tones::Secondary).Stretch();
        button.Get<Text>().SetFontSize(Type::Label.size);
        auto& view = root.Add<SettingsUrlButtonView>();
        view.button = button;
        view.label = button;
    });
}

Template StarTemplate()
{
    return Template("Star", [](SceneObject& root) {
        // The look is left empty, as the style below supplies both the lit and the unlit picture.
        Node star = Node(root).Size(156).Look({}).AsButton();
        auto& view = root.Add<RateUsElementView>();
        view.button = star;
        view.spriteStyle = AddStyle<ImageSpriteStyle>(
            root, {{"active", Icons::Get("ui_star")}, {"non_active", Icons::Get("rate_star_unlit")}});
    });
}

} // namespace

Template SettingsWindowTemplate()
{
    return Template("SettingsWindow", [](SceneObject& root) {
        // The title is empty here; the window gets the label and has to fill it.
        const Frame dialog = AddDialog(MakeScreen(root, Order::Header + 60), {}, {.tone = Tones::Blue});
        auto& window = root.Add<SettingsWindow>();
        window.titleLabel = dialog.title;
        window.sliderPrefab = VolumeRowTemplate();
        window.togglePrefab = SwitchRowTemplate();
        window.languagePrefab = LanguageRowTemplate();
        window.urlButtonPrefab = LinkTemplate();

        Node rows = AddColumn(dialog.body, 16).FillWidth();
        window.soundPlaceholder = AddNode(rows, "Sound").FillWidth().Height(RowHeight);
        window.musicPlaceholder = AddNode(rows, "Music").FillWidth().Height(RowHeight);
        window.vibrationPlaceholder = AddNode(rows, "Vibration").FillWidth().Height(RowHeight);
        window.languagePlaceholder = AddNode(rows, "Language").FillWidth().Height(RowHeight);
        Node links = AddRow(dialog.body).FillWidth();
        // Both links fill the width, so they share the row evenly.
        window.privacyPlaceholder = AddNode(links, "Privacy").FillWidth().Height(Space::Touch);
        window.termsPlaceholder = AddNode(links, "Terms").FillWidth().Height(Space::Touch);
    });
}

Template RateUsWindowTemplate()
{
    return Template("RateUsWindow", [](SceneObject& root) {
        Node body = AddDialog(MakeScreen(root, Order::Popup + 10), Loc("RATE_US_HEADER"), {.tone = Tones::Gold}).body;
        auto& window = root.Add<RateUsWindow>();

        Node trophy = AddNode(body, "Trophy").Size(270);
        AddSunburst(trophy, 420);
        AddIcon(trophy, "ui_trophy", 230);

        Node content = AddColumn(body).FillWidth();
        // An alpha of 1 changes nothing to the eye, but it gives the node the CanvasGroup by which
        // the whole prompt can be faded.
        Node prompt = AddColumn(content).Named("Prompt").FillWidth().Alpha(1);
        window.ratePromptGroup = prompt;
        window.titleLabel = AddLabel(prompt, {}, Type::Outlined(60));
        window.subtitleLabel = AddParagraph(prompt).Tint(Palette::Muted);
        window.starsContainer = AddRow(AddWell(prompt).FillWidth(), 6);
        window.starPrefab = StarTemplate();
        // Belongs to the content and not to the prompt, so fading the prompt leaves it visible. It
        // is stretched over the same room and takes the prompt's place.
        window.thanksLabel = AddParagraph(content, {}, Type::Heading).Named("Thanks").Stretch(Space::Gap);
    });
}

} // namespace Vardello::Content
