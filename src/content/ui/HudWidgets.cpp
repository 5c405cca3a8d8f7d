/*
 * Templates for three small views of the main screen: the healing potion, the interaction button
 * and the rewarded ad offer. Each adds its view component to the root, builds the visuals as
 * children and stores the parts that change in the view's fields. Parts made inside a kit widget,
 * such as "Icon", "Fill" and "Label", are fetched by name, so those names must match the kit's.
 */
#include "content/ui/HudWidgets.h"

#include "content/ui/kit/Kit.h"
#include "ui/hud/hud/HealthPotionHUDView.h"
#include "ui/hud/hud/InteractionSlotView.h"
#include "ui/hud/hud/RewardedAdView.h"

namespace Vardello::Content {

using namespace Kit;

namespace {

SequencePlayer& AddSequence(SceneObject& root, SequenceStep step)
{
    auto& player = root.Add<SequencePlayer>();
    player.steps.push_back(std::move(step));
    return player;
}

} // namespace

Template HealthPotionViewTemplate()
{
    return Template("HealthPotionView", [](SceneObject& root) {
        auto& view = root.Add<UI::HUD::HealthPotionHUDView>();
        view.progressFill = AddRadialFill(root, "Healing", Looks::Ring(Palette::Good, 16)).Stretch(-14);
        view.button = AddRoundButton(root, "Button", "health_potion", Tones::Teal, 150);
        view.chargesText = AddTag(root, {}, Tones::Night).Named("Charges").Height(48).CenterAt(Align::LowerCenter);
        view.handPointSprite = Icons::Get("ui_hand");
        view.handPointRotation = 20;
    });
}

Template InteractionSlotViewTemplate()
{
    return Template("InteractionSlotView", [](SceneObject& root) {
        auto& view = root.Add<UI::Interaction::InteractionSlotView>();
        Node pop = AddNode(root, "Pop").Stretch();
        pop.Add<PopIn>();
        AddImage(pop, "Glow", Looks::Glow(Palette::Gold.WithAlpha(0.7f), 44)).Stretch(-34);
        // The icon starts out empty; the view holds it through the field below.
        Node button = AddIconButton(pop, "Button", {}, Tones::Gold, 176);
        view.button = button;
        view.icon = button["Icon"];
    });
}

Template RewardedAdViewTemplate()
{
    return Template("RewardedAdView", [](SceneObject& root) {
        auto& view = root.Add<UI::Ads::RewardedAdView>();
        Node pop = AddNode(root, "Pop").Stretch();
        Node bubble = AddImage(pop, "Button", Looks::Raised(Tones::Advert, 44)).Stretch().AsButton();
        view.button = bubble;
        view.button->greyWhenDisabled = false;

        AddSunburst(bubble, 170).CenterAt(Align::UpperCenter, 0, -80);
        view.rewardIcon = AddIcon(bubble, {}, 100).At(Align::UpperCenter, 0, -16);
        // The inset of 68 keeps the amount just clear of the timer, whose top is at 28 + 38 = 66.
        // In an offer 230 high, 230 - 108 - 68 = 54 remain for the text.
        view.rewardAmountText =
            AddLabel(bubble, {}, Type::Outlined(46)).Named("Amount").StretchX(14, 14).StretchY(108, 68);
        Node timer = AddBar(bubble, "Timer", Tones::Gold, 38).At(Align::LowerCenter, 0, 28).StretchX(18, 18);
        view.timerFill = timer["Fill"];
        view.timerText = timer["Label"];
        AddIcon(bubble, "hud_ad", 72).CenterAt(Align::UpperRight, -8, -10);

        // The three sequences scale the same Pop node and leave the root's own scale alone. Two of
        // them running at once would write over each other.
        view.showSequencer = AddSequence(root, SequenceStep::Scale(pop, Vec3(0), Vec3(1), 0.35f, Ease::OutBack));
        view.hideSequencer = AddSequence(root, SequenceStep::Scale(pop, {}, Vec3(0), 0.25f, Ease::InBack));
        view.bounceSequencer = AddSequence(root, SequenceStep::Scale(pop, Vec3(1), Vec3(1.06f), 0.5f, Ease::InOutSine));
        // With Yoyo the half second up to 1.06 is followed by another half back, so a beat lasts
        // one second; an offer 190 wide swells to about 201.
        view.bounceSequencer->loops = Tween::Forever;
        view.bounceSequencer->loopType = LoopType::Yoyo;
    });
}

} // namespace Vardello::Content
