/*
 * Fills two empty scene objects for the ad kit, a full-screen ad and a banner, with a shared
 * sunburst icon, texts and colours. The full-screen builder adds a PlaceholderAd first, then
 * passes it to the helpers, which store in it the nodes that it drives. Its two footers stand at
 * the same spot, one for the countdown and one, hidden at first, for the ending. The templates
 * pair these builders with the names that LocalAdKit defines.
 */
#include "content/ui/AdPlaceholders.h"

#include "content/ui/kit/Kit.h"
#include "engine/platform/kits/LocalAdKit.h"
#include "engine/platform/kits/PlaceholderAd.h"

namespace Vardello::Content {

using namespace Kit;

namespace {

/// An ad comes from outside the game, and covers all of it.
constexpr int AdOrder = Order::Curtain + 50;

// The whole column is one button, so a press on the picture or on the text counts as a press on
// the ad.
Node AddCreative(Node screen)
{
    Node creative = AddNode(screen, "Creative").Width(900).At(Align::MiddleCenter, 0, 200).AsColumn().AsButton();
    Node picture = AddNode(creative, "Picture").Size(560);
    AddSunburst(picture, 1100, Tones::Advert.light);
    AddIcon(picture, "ui_ad", 340);
    AddLabel(creative, Loc("AD_PLACEHOLDER_TITLE"), Type::Huge).FillWidth();
    AddParagraph(creative, Loc("AD_PLACEHOLDER_TEXT")).Tint(Palette::Muted);
    return creative;
}

Node AddFooter(Node screen, std::string name)
{
    return AddColumn(screen, Space::Wide).Named(std::move(name)).Width(900).At(Align::LowerCenter, 0, 170);
}

// Fills the part of the ad that shows while time runs. The countdown text starts empty, and its
// reward note joins the same list as the one in AddEnding.
void AddCountdown(Node screen, PlaceholderAd& ad)
{
    constexpr float RingWidth = 22;
    Node footer = AddFooter(screen, "Running");
    ad.running = footer;
    ad.rewardNotes.push_back(AddLabel(footer, Loc("AD_WATCH_TO_END")).FillWidth());
    Node dial = AddImage(footer, "Dial", Looks::Flat(Palette::Dim, Box::Round)).Size(220);
    ad.countdownRing = AddRadialFill(dial, "Ring", Looks::Ring(Palette::Gold, RingWidth));
    ad.countdown = AddLabel(dial, {}, Type::Huge).Named("Countdown").At(Align::MiddleCenter);
}

void AddEnding(Node screen, PlaceholderAd& ad)
{
    // Starts hidden because it takes the same place as the running footer.
    Node footer = AddFooter(screen, "Finished").Hidden();
    ad.finished = footer;
    ad.rewardNotes.push_back(AddLabel(footer, Loc("AD_REWARD_EARNED"), Type::Title).FillWidth().Tint(Palette::Gold));
    ad.doneButton = AddButton(footer, "Done", Loc("AD_BACK_TO_GAME")).Size(640, 160);
}

void BuildPlaceholderAd(SceneObject& root)
{
    Node screen = MakeScreen(root, AdOrder);
    AddBackdrop(screen, Box{.top = Tones::Advert.dark, .bottom = Palette::Ink});
    auto& ad = root.Add<PlaceholderAd>();
    ad.creative = AddCreative(screen);
    AddChip(screen, "ui_play", Loc("AD_TAG")).At(Align::UpperLeft, Space::Wide, -60);
    ad.closeButton = AddCloseButton(screen).At(Align::UpperRight, -Space::Wide, -Space::Wide);
    AddCountdown(screen, ad);
    AddEnding(screen, ad);
}

void BuildPlaceholderBanner(SceneObject& root)
{
    // One order below the full-screen ad, so that ad covers the banner, while the banner still
    // lies above the curtain.
    Node strip = AddImage(MakeScreen(root, AdOrder - 1), "Strip", Looks::Card(Tones::Advert));
    strip.Size(900, 140).At(Align::LowerCenter).AsRow().AsButton();
    AddIcon(strip, "ui_ad", 96);
    AddLabel(strip, Loc("AD_PLACEHOLDER_TITLE"), Type::Heading);
}

} // namespace

Template PlaceholderAdTemplate()
{
    return {LocalAdKit::FullScreenTemplate, BuildPlaceholderAd};
}

Template PlaceholderBannerTemplate()
{
    return {LocalAdKit::BannerTemplate, BuildPlaceholderBanner};
}

} // namespace Vardello::Content
