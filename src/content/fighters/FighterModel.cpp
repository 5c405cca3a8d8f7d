/*
 * Builds the object tree of one fighter and returns references into it. The rig's bones serve both
 * the skin and the clips: whenever the animator has posed them, the rig bends the limbs to their
 * goals.
 */
#include "content/fighters/FighterModel.h"

#include "content/fighters/FighterAnimation.h"
#include "content/fighters/FighterLook.h"
#include "content/fighters/FighterRig.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Vardello::Content {

FighterModel AddFighterModel(SceneObject& parent, std::string_view lookKey)
{
    const auto look = FighterLook::Named(lookKey);
    const FighterBuild& build = look->build;
    SceneObject& root = parent.AddChild("Model");
    SceneObject& body = root.AddChild("Rig");

    FighterRig& rig = body.Add<FighterRig>(build);
    // Must come before Bones() and Bone(), whose array holds no objects until the bones are added.
    rig.AddBones();
    SkinnedMeshRenderer& renderer = body.Add<SkinnedMeshRenderer>(look->mesh);
    renderer.SetBones(rig.Bones());
    // Scales the rig alone: the root and the shadow beside the rig are untouched.
    body.SetLocalScale(build.scale);
    root.AddChild("Shadow").Add<BlobShadow>(build.Radius() * 1.5f);

    Animator& animator = body.Add<Animator>(FighterController());
    animator.shownBy = renderer;
    animator.OnPosed.Subscribe(rig, &FighterRig::SolveLimbs);
    // After the subscription, so that the starting pose has its limbs solved too.
    animator.Update(0);

    return {.root = root,
            .animator = animator,
            .renderer = renderer,
            .head = rig.Bone(BodyPart::Head),
            .leftHand = rig.Bone(BodyPart::Hand, Side::Left),
            .rightHand = rig.Bone(BodyPart::Hand, Side::Right),
            .leftFoot = rig.Bone(BodyPart::Foot, Side::Left),
            .rightFoot = rig.Bone(BodyPart::Foot, Side::Right),
            .height = build.Height(),
            .radius = build.Radius()};
}

} // namespace Vardello::Content
