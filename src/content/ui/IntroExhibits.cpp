/*
 * Lays out the intro window and offers the intro as two exhibits, a comic and a video. Both draw
 * on the page filmed by the IntroComicArt set: an exhibit switches the set on, opens its view and
 * passes strikeSet along to switch the set off at the end.
 */
#include "content/ui/IntroExhibits.h"

#include "content/ui/IntroComicArt.h"
#include "content/ui/kit/Kit.h"
#include "foundation/text/LocalizationUtils.h"
#include "ui/hud/intro/IntroComic.h"
#include "ui/hud/intro/IntroWindow.h"

namespace Vardello::Content {

using namespace Kit;

Template IntroWindowTemplate()
{
    return Template("IntroWindow", [](SceneObject& root) {
        Node screen = MakeScreen(root, Order::Curtain);
        AddBackdrop(screen, Box{.top = Palette::Ink, .bottom = Colors::Black});
        auto& window = root.Add<UI::IntroWindow>();

        // 1080 by 576 has the same proportions as a panel, 5.1 by 2.72, both 1.875, so the
        // stretched picture is not distorted.
        Node film = AddNode(screen, "Film").Size(1080, 576).At(Align::MiddleCenter, 0, 140).Clip();
        auto& player = root.Add<VideoPlayer>();
        player.screen = AddImage(film, "Picture").Stretch();
        player.subtitles = AddParagraph(screen, {}, Type::Heading).Size(900, 240).At(Align::MiddleCenter, 0, -310);
        for (int panel = 0; panel < IntroComicArt::PanelCount; ++panel)
            player.frames.push_back({Sprite(IntroComicArt::Page(), IntroComicArt::PanelUv(panel)),
                                     LocalizationUtils::Localize(fmt::format("INTRO_SCENE_{}", panel + 1)), 3});
        window.videoPlayer = player;

        Node skip = AddButton(screen, "Skip", {}, Tones::Secondary).At(Align::LowerCenter, 0, 130);
        window.skipButton = skip;
        window.skipButtonLabel = skip;
    });
}

void AddIntroExhibits(SceneObject& scene, std::vector<Exhibit>& exhibits)
{
    const Ref<SceneObject> set = IntroComicArt::AddSet(scene);
    // This runs long after AddIntroExhibits has returned, when the set may already be gone; hence
    // the check.
    const auto strikeSet = [set] {
        if (set)
            set->SetActive(false);
    };

    const auto showComic = [set, strikeSet] {
        // The page's texture is filled only while the set is active, so the set comes on before
        // the comic that shows it.
        set->SetActive(true);
        auto& overlay = SceneObject::Create("IntroComic").Add<UI::IntroComicOverlay>();
        overlay.Initialize(UI::IntroComicOnFirstLaunch::LoadComicSprite());
        overlay.WhenEnded(strikeSet);
        UI::IntroComicOnFirstLaunch::MarkShown();
    };
    const auto playVideo = [set, strikeSet] {
        set->SetActive(true);
        Service<UI::IntroWindow>::Require().Open(strikeSet);
    };
    exhibits.push_back({"Intro comic", showComic});
    exhibits.push_back({"Intro video", playVideo});
}

} // namespace Vardello::Content
