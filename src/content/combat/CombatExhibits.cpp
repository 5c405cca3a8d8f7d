/*
 * Builds two workshop exhibits, each a name paired with an action to run later. The builders
 * create their objects under the given scene at once, and the returned closures keep references to
 * them, so an action replays or toggles what already exists instead of building it again.
 */
#include "content/combat/CombatExhibits.h"

#include "combat/hits/SplashVisualizer.h"
#include "combat/units/JoystickPositionBaheviour.h"
#include "combat/units/PlayerController.h"
#include "content/ui/kit/Kit.h"

namespace Vardello::Content {

using namespace Kit;

namespace {

Exhibit AddSplash(SceneObject& scene)
{
    const Ref<SplashPreview> splash = scene.AddChild("SplashPreview").Add<SplashPreview>();
    splash->radius = 5;
    splash->duration = 1.5f;
    // Clear of the ground's markings and of shadows.
    splash->offset = Axis::Up * 0.04f;
    return {"Splash", [splash] {
                // The player is looked up at each run and not when the exhibit is built, so the
                // splash appears where the player stands and faces at that moment.
                const PlayerController& player = Service<PlayerController>::Require();
                splash->Object().SetPositionAndRotation(player.Position(), player.Rotation());
                splash->Play();
            }};
}

/// A touch strikes, as the space bar does, and a drag aims the strike. The menu's button switches it on and off.
Exhibit AddStrikePad(SceneObject& scene)
{
    const Ref<SceneObject> object = SceneObject::CreateInactive("StrikePad", &scene);
    Node pad = AddImage(MakeScreen(*object, Order::Hud + 5), "Pad", Looks::Glass()).Size(360);
    pad.At(Align::LowerLeft, Space::Margin, 470).BlockTouches();
    const Node stick = AddImage(pad, "Dish", Looks::Glass(Box::Round)).Size(240);
    Node knob = AddImage(stick, "Thumb", Looks::Raised(Tones::Danger, Box::Round)).Size(Space::Touch);
    knob.Add<TouchControls::ScreenStick>().movementRange = 70;
    knob.Add<TouchControls::ScreenButton>().control = Key::Space;

    auto& behaviour = pad.Add<TouchControls::JoystickPositionBaheviour>();
    behaviour.joystick = stick;
    behaviour.controlsParent = knob.Object();
    // The pad is created inactive, so the first run shows it and the next one hides it.
    return {"Strike pad", [object] { object->SetActive(!object->IsActiveSelf()); }};
}

} // namespace

void AddCombatExhibits(SceneObject& scene, std::vector<Exhibit>& exhibits)
{
    exhibits.push_back(AddSplash(scene));
    exhibits.push_back(AddStrikePad(scene));
}

} // namespace Vardello::Content
