/*
 * Keeps planted feet from sliding by moving the model's root, not the feet. BeginPlant records
 * where the chosen feet stand in the world, each late update shifts the correction root
 * horizontally to bring them back there, and EndPlant lets the shift fade out. The shift is
 * measured from a neutral local position that is captured once, when the references are first
 * resolved.
 */
#include "combat/combos/CombatFootPlantCompensator.h"

#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Vardello {

namespace {

/// A squared shift too small to see.
constexpr float Negligible = 0.000001f;

/// The first object at or below the root whose name, without case and separators, holds one of the hints.
SceneObject* FindByHints(SceneObject& root, std::initializer_list<std::string_view> hints)
{
    std::string name = ToLower(root.Name());
    std::erase_if(name, [](char c) { return c == ' ' || c == '_' || c == '-'; });
    // "L_Foot" is compared as "lfoot". An object is tested before its children, and one branch is
    // searched to its end before the next.
    if (std::ranges::any_of(hints, [&](std::string_view hint) { return name.find(hint) != std::string::npos; }))
        return &root;
    for (SceneObject* child : root.Children())
        if (SceneObject* match = FindByHints(*child, hints))
            return match;
    return nullptr;
}

/// The share of the remaining way that an exponential approach covers in this frame.
float ApproachShare(float sharpness)
{
    // Depends on the frame time, so two short frames cover as much as one long one. Sharpness 12
    // over 1/60 s gives 1 - e^-0.2, about 0.18.
    return Clamp01(1 - std::exp(-sharpness * Time::Delta()));
}

} // namespace

void CombatFootPlantCompensator::Configure(Animator* animatorOverride, SceneObject* correctionRootOverride)
{
    if (!animator)
        animator = animatorOverride;
    if (!correctionRoot)
        correctionRoot = correctionRootOverride;
    ResolveReferences();
}

bool CombatFootPlantCompensator::ResolveReferences()
{
    if (!animator)
        animator = Object().FindInChildren<Animator>(Inactive::Include);
    SceneObject& rig = animator ? animator->Object() : Object();
    if (!correctionRoot)
        correctionRoot = rig;
    if (!leftFoot)
        leftFoot = FindByHints(rig, {"leftfoot", "lfoot", "footl"});
    if (!rightFoot)
        rightFoot = FindByHints(rig, {"rightfoot", "rfoot", "footr"});
    // Captured only once: a plant that begins during a release would otherwise take the shifted
    // position for the neutral one, and the model would drift.
    if (!neutralLocalPosition)
        neutralLocalPosition = correctionRoot->LocalPosition();
    return leftFoot || rightFoot;
}

void CombatFootPlantCompensator::BeginPlant(CombatFootPlantMode mode)
{
    if (!enabledCompensation || !ResolveReferences())
        return;
    const auto plant = [this](SceneObject& foot) { planted.push_back({foot, foot.Position()}); };
    planted.clear();
    releasing = false;
    if (mode == CombatFootPlantMode::BothFeet && leftFoot && rightFoot) {
        plant(*leftFoot);
        plant(*rightFoot);
    } else if (mode == CombatFootPlantMode::LeftFoot && leftFoot) {
        plant(*leftFoot);
    } else if (mode == CombatFootPlantMode::RightFoot && rightFoot) {
        plant(*rightFoot);
    } else {
        // Auto ends up here, and so does a mode whose foot is missing. ChooseFoot needs at least
        // one foot, which ResolveReferences has just confirmed.
        plant(ChooseFoot());
    }
}

SceneObject& CombatFootPlantCompensator::ChooseFoot() const
{
    if (!leftFoot || !rightFoot)
        return leftFoot ? *leftFoot : *rightFoot;
    // With the right foot at 0.10 and the left at 0.02 the lift is 0.08, above a bias of 0.04, so
    // the left one stands. Within the bias the foot nearer to the root wins.
    const float rightLift = rightFoot->Position().y - leftFoot->Position().y;
    if (std::abs(rightLift) > footSwitchHeightBias)
        return rightLift > 0 ? *leftFoot : *rightFoot;
    const auto stride = [this](const SceneObject& foot) {
        return SqrLength(Flat(foot.Position() - correctionRoot->Position()));
    };
    return stride(*leftFoot) <= stride(*rightFoot) ? *leftFoot : *rightFoot;
}

void CombatFootPlantCompensator::EndPlant()
{
    planted.clear();
    releasing = neutralLocalPosition.has_value();
}

void CombatFootPlantCompensator::OnLateUpdate()
{
    if (!correctionRoot)
        return;
    if (!planted.empty())
        ApplyCorrection();
    else if (releasing)
        Release();
}

void CombatFootPlantCompensator::ApplyCorrection()
{
    Vec3 slide;
    // Averages the slides: two feet that are off by 0.1 and 0.3 the same way give 0.2. An entry
    // whose foot is gone adds nothing but still counts in the divisor.
    for (const PlantedFoot& plant : planted)
        if (plant.foot)
            slide += Flat(plant.worldPosition - plant.foot->Position()) / static_cast<float>(planted.size());
    if (SqrLength(slide) <= Negligible)
        return;
    Vec3 step = ClampLength(slide, maxWorldCorrection) * ApproachShare(plantSharpness);
    if (maxCorrectionSpeed > 0)
        step = ClampLength(step, maxCorrectionSpeed * Time::Delta());
    correctionRoot->SetPosition(correctionRoot->Position() + step);
    // Limiting the single step is not enough, since many small steps could add up to more than the
    // maximum.
    SetOffset(ClampLength(Offset(), maxWorldCorrection));
}

void CombatFootPlantCompensator::Release()
{
    const Vec3 rest = Offset() * (1 - ApproachShare(releaseSharpness));
    // Below about a millimetre the rest is dropped at once, because an exponential approach would
    // never quite reach zero.
    releasing = SqrLength(rest) > Negligible;
    SetOffset(releasing ? rest : Vec3());
}

Vec3 CombatFootPlantCompensator::Offset() const
{
    return Flat(correctionRoot->LocalPosition() - *neutralLocalPosition);
}

void CombatFootPlantCompensator::SetOffset(Vec3 offset)
{
    // Keeps the root's current height, so that vertical motion set elsewhere is not overwritten.
    correctionRoot->SetLocalPosition(Flat(*neutralLocalPosition) + offset +
                                     Axis::Up * correctionRoot->LocalPosition().y);
}

} // namespace Vardello
