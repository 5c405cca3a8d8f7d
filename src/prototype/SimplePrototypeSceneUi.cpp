// The interface of SimplePrototypeScene: its layout, and what it shows each frame.
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/SafeArea.h"
#include "prototype/ActionSimulator.h"
#include "prototype/SandboxUi.h"
#include "prototype/SimplePrototypeScene.h"

namespace Vardello::Prototype {

namespace {

constexpr Vec2 LowerRight{1, 0};
constexpr Vec2 UpperRight{1, 1};
constexpr Vec2 UpperLeft{0, 1};
/// How far each stat label stands to the left of its bar.
constexpr float LabelOffset = 330;

/// The shared plain sprite, for the life of the run.
struct SharedSprite {
    Sprite uiWhiteSprite;
};

TextFormat Format(float size, Align alignment)
{
    return {.size = size, .alignment = alignment};
}

// Past the maximum the share stays at 1 and below zero at 0, while a maximum of 0 gives an empty
// bar in place of a division by zero.
float Share(float current, float max)
{
    return max > 0 ? std::clamp(current / max, 0.f, 1.f) : 0.f;
}

void Fill(const Ref<Image>& bar, float share)
{
    if (bar)
        bar->SetFillAmount(share);
}

} // namespace

Sprite SimplePrototypeScene::GetUISprite()
{
    Sprite& sprite = Global<SharedSprite>().uiWhiteSprite;
    if (!sprite)
        sprite = Sprite(Texture::Paint({4, 4}, [](Vec2) { return Colors::White; }));
    return sprite;
}

// OnCreate calls this once, and the fields set here are what the Update methods write to each
// frame. The panels hang under the safe area, the death screen directly under the canvas.
void SimplePrototypeScene::SetupUI()
{
    SceneObject& ui = SceneObject::Create("UI");
    SandboxUi::MakeScreenCanvas(ui);
    // Laid out for a landscape screen, and kept readable on a portrait one.
    auto& scaler = ui.Get<CanvasScaler>();
    scaler.mode = CanvasScaler::Mode::MatchWidthOrHeight;
    scaler.referenceResolution = {1920, 1080};
    scaler.match = 0.5f;

    // The panels keep clear of a phone's notch and home bar; the death screen's shade covers them too.
    RectTransform& safeArea = RectTransform::Create("SafeArea", ui);
    safeArea.Stretch();
    safeArea.Object().Add<SafeAreaFilter>();
    SceneObject& panels = safeArea.Object();

    objectInfoText = SandboxUi::AddLabel(panels, "ObjectInfoText", "", {UpperLeft, UpperLeft, {12, -12}, {600, 300}},
                                         Format(24, Align::UpperLeft));

    SceneObject& bars = SandboxUi::AddRect(panels, "Bars", {UpperRight, UpperRight, {-12, -12}, {320, 60}}).Object();
    // CreateBar anchors to the parent's lower right corner. The box spans 12 to 72 below the top,
    // so this bar lies at 52 to 72 and the energy bar, 30 lower, at 82 to 102; the text under them
    // starts at 120.
    hpFill = CreateBar(bars, {0, 0}, {0.9f, 0.2f, 0.2f, 1});
    energyFill = CreateBar(bars, {0, -30}, {0.2f, 0.7f, 1, 1});

    // Below the energy bar, which would otherwise cross its first line.
    playerStatsText =
        SandboxUi::AddLabel(panels, "PlayerStatsText", "", {UpperRight, UpperRight, {-12, -120}, {420, 160}},
                            Format(24, Align::UpperRight));
    deathModal = CreateModal(ui);

    SceneObject& bottom =
        SandboxUi::AddRect(panels, "BottomBars", {LowerRight, LowerRight, {-12, 12}, {360, 110}}).Object();
    // Pointers to the members, so the loop can assign them; the three arrays share one index and
    // must keep the same order.
    const std::array<Ref<Image>*, 4> fills{&handsFill, &legsFill, &spinFill, &jumpFill};
    const std::array<Color, 4> colors{Color{0.9f, 0.3f, 0.3f, 1}, Color{0.3f, 0.9f, 0.4f, 1},
                                      Color{0.9f, 0.8f, 0.3f, 1}, Color{0.6f, 0.4f, 1, 1}};
    const std::array<const char*, 4> labels{"Hands", "Legs", "Spin", "Jump"};
    for (std::size_t i = 0; i < fills.size(); ++i) {
        // The rows stand at 72, 48, 24 and 0, so bars 20 high leave gaps of 4, with Hands on top.
        const Vec2 at{0, 72 - 24 * static_cast<float>(i)};
        *fills[i] = CreateBar(bottom, at, colors[i]);
        CreateStatLabel(bottom, at, labels[i]);
    }
}

// Draws a faint back with a coloured fill inset by 2 on each side, here 296 by 16 in 300 by 20.
// The caller keeps the returned fill, whose amount alone changes later.
Image& SimplePrototypeScene::CreateBar(SceneObject& parent, Vec2 anchoredPos, Color color)
{
    SceneObject& bar = SandboxUi::AddRect(parent, "Bar", {LowerRight, LowerRight, anchoredPos, {300, 20}}).Object();
    Image& back = bar.Add<Image>(GetUISprite());
    back.SetColor(Colors::White.WithAlpha(0.12f));

    RectTransform& fillRect = RectTransform::Create("Fill", bar);
    fillRect.SetPivot({0, 0.5f});
    fillRect.Stretch({2, 2, 2, 2});
    Image& fill = fillRect.Object().Add<Image>(GetUISprite());
    // The image is revealed from the left, so an amount of 0.25 shows the left quarter while the
    // rectangle keeps its size.
    fill.SetFill(FillMethod::Horizontal, FillOrigin::Left);
    fill.SetFillAmount(1);
    fill.SetColor(color);
    return fill;
}

void SimplePrototypeScene::CreateStatLabel(SceneObject& parent, Vec2 anchoredPos, const std::string& label)
{
    // Measured from the bar's right edge: the bar is 300 wide, so an offset of 330 leaves 30
    // between the label's box and the bar.
    SandboxUi::AddLabel(parent, "Label_" + label, label,
                        {LowerRight, LowerRight, anchoredPos - Vec2(LabelOffset, 0), {60, 20}},
                        Format(18, Align::MiddleLeft));
}

// Nests a panel with the text and the OK button in a full-screen shade; switching the shade off
// hides them all. SetupUI calls it once, and deathModalText is set on the way.
SceneObject& SimplePrototypeScene::CreateModal(SceneObject& parent)
{
    RectTransform& shade = RectTransform::Create("DeathModal", parent);
    shade.Stretch();
    shade.Object().Add<Image>().SetColor(Colors::Black.WithAlpha(0.5f));

    SceneObject& panel = SandboxUi::AddRect(shade.Object(), "Panel", {.size = {600, 320}}).Object();
    panel.Add<Image>().SetColor({0.1f, 0.1f, 0.1f, 0.9f});

    RectTransform& textRect = RectTransform::Create("Text", panel);
    textRect.Stretch({.left = 16, .right = 16, .top = 100, .bottom = 16});
    TextFormat format = Format(28, Align::UpperCenter);
    // The summary is longer than the panel is wide.
    format.wrap = true;
    Text& text = textRect.Object().Add<Text>("", format);
    // The text's box reaches down to 16 above the panel's bottom and so overlaps the button, which
    // spans 16 to 56; the text must let touches through.
    text.raycastTarget = false;
    deathModalText = text;

    SceneObject& ok = SandboxUi::AddRect(panel, "OK", {{0.5f, 0}, {0.5f, 0.5f}, {0, 36}, {160, 40}}).Object();
    ok.Add<Image>().SetColor({0.2f, 0.6f, 1, 1});
    RectTransform& okText = RectTransform::Create("OKText", ok);
    okText.Stretch();
    okText.Object().Add<Text>("OK", Format(24, Align::MiddleCenter)).raycastTarget = false;
    SceneObject& modal = shade.Object();
    // The lambda refers to the scene object itself, not to the local name, so it holds after this
    // function returns for as long as that object lives.
    ok.Add<Button>().OnClick.Subscribe(modal, [&modal] { modal.SetActive(false); });

    modal.SetActive(false);
    return modal;
}

// OnUpdate calls this after a death and keeps running the game behind the message until OK hides
// it.
void SimplePrototypeScene::ShowDeathModal(const std::string& summary)
{
    if (!deathModal)
        return;
    deathModal->SetActive(true);
    if (deathModalText)
        deathModalText->SetText("Вы умерли\n" + summary + "\nНажмите OK");
}

void SimplePrototypeScene::UpdateObjectInfo(const Interactable* closest)
{
    if (objectInfoText)
        objectInfoText->SetText(closest ? GetInteractableInfo(*closest) : "");
}

void SimplePrototypeScene::UpdatePlayerStats()
{
    if (!playerStatsText || !simulator)
        return;
    const ActionSimulator::PlayerData& p = simulator->player;
    playerStatsText->SetText(fmt::format("HP: {:.0f}/{:.0f}\nEN: {:.0f}/{:.0f}\nGold: {:.1f}\nHands: {}  Legs: {}\n"
                                         "Spin: {}  Jump: {}",
                                         p.HP, p.HPMax, p.energy, p.energyMax, p.wallet.gold, p.stats.Hands.level,
                                         p.stats.Legs.level, p.stats.Spin.level, p.stats.Jump.level));
}

void SimplePrototypeScene::UpdateBars()
{
    if (!simulator)
        return;
    const ActionSimulator::PlayerData& p = simulator->player;
    Fill(hpFill, Share(p.HP, p.HPMax));
    Fill(energyFill, Share(p.energy, p.energyMax));
    // The skills report their progress as a share already, so Share is not needed.
    Fill(handsFill, p.stats.Hands.GetLevelProgress01());
    Fill(legsFill, p.stats.Legs.GetLevelProgress01());
    Fill(spinFill, p.stats.Spin.GetLevelProgress01());
    Fill(jumpFill, p.stats.Jump.GetLevelProgress01());
}

} // namespace Vardello::Prototype
