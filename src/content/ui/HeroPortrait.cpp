/*
 * Stages the player's fighter on a podium and films it into a 720 by 900 texture for the UI to
 * show. AddHeroPortrait builds the set inactive under a node at SetPosition and hands it to the
 * PlayerPreviewController as previewRoot. The texture is found or made by name, so the camera that
 * draws it and the images that show it share one.
 */
#include "content/ui/HeroPortrait.h"

#include "combat/units/UnitNames.h"
#include "content/fighters/FighterModel.h"
#include "engine/animation/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "ui/hud/inventory/PlayerPreviewController.h"

namespace Vardello::Content {

namespace {

constexpr Vec3 SetPosition{-300, -400, 0};

void AddPodium(SceneObject& set)
{
    MeshBuilder podium;
    podium.Paint(Color::Hex(0x2A3180), Color::Hex(0x6689F2)).TaperedCylinder({0, -0.2f, 0}, {}, 0.92f, 0.84f, 28);
    podium.Paint(Color::Hex(0xFFDA47)).Glow(1).Torus({}, 0.84f, 0.025f, 28, 4);
    set.AddChild("Podium").Add<MeshRenderer>(podium.Build());
}

void AddFighter(SceneObject& set)
{
    SceneObject& fighter = set.AddChild("Fighter");
    fighter.SetLocalRotation(Euler(0, 172, 0));
    Animator& animator = AddFighterModel(fighter, Units::UnitNames::PLAYER).animator;
    animator.clock = Clock::Unscaled;
    animator.SetBool("IsCombat", true);
    // This is a world height, and the podium's top lies at the set's own zero.
    fighter.FindInChildren<BlobShadow>()->groundHeight = SetPosition.y;
}

void AddCamera(SceneObject& set)
{
    SceneObject& eye = set.AddChild("Camera", {0, 1.9f, -6});
    // The target is a world point, hence SetPosition, while the camera's place is local to the
    // set: from {-300, -398.1, -6} it looks slightly down at {-300, -399.16, 0}.
    eye.LookAt(SetPosition + Vec3(0, 0.84f, 0));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 25.5f;
    camera.farPlane = 12;
    camera.background = Colors::Clear;
    camera.lighting = Lighting{.sunDirection{0.4f, -0.5f, 0.77f}};
    camera.target = HeroPortraitTexture();
}

} // namespace

std::shared_ptr<Texture> HeroPortraitTexture()
{
    return Resources::FindOrMake<Texture>("HeroPortrait", [] { return Texture::RenderTarget({720, 900}); });
}

void AddHeroPortrait(SceneObject& scene)
{
    SceneObject& preview = scene.AddChild("PlayerPreview", SetPosition);
    SceneObject& set = SceneObject::CreateInactive("Set", &preview);
    AddPodium(set);
    AddFighter(set);
    AddCamera(set);
    preview.Add<UI::PlayerPreviewController>().previewRoot = set;
}

} // namespace Vardello::Content
