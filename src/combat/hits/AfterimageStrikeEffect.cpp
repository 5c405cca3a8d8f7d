/*
 * Turns the running time of a strike into a trail of ghosts. Configure collects the skinned meshes
 * under the unit's model, ProcessStrike decides when the next batch is due, and SpawnGhost bakes
 * one mesh into an object of its own that a tween fades and then destroys. The list of ghosts
 * serves only to count those still alive.
 */
#include "combat/hits/AfterimageStrikeEffect.h"

#include "combat/units/Unit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"

namespace Vardello::Combat::Hits::EffectVisuals {

namespace {
constexpr float ShortestTime = 0.01f;
}

void AfterimageStrikeEffect::Configure(const StrikeEffectData& effectData)
{
    data = effectData;
    if (data.unit && data.unit->modelRoot)
        for (auto* body : data.unit->modelRoot->FindAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
            skinned.emplace_back(body);
}

void AfterimageStrikeEffect::ProcessStrike(float deltaTime, float progress)
{
    // The timer grows only when progress is above 0 and a material is set, because the earlier
    // tests cut the addition off. At the default interval of 0.1 s and frames of 0.04 s, the third
    // frame passes with 0.12 s, and the reset drops the surplus.
    if (progress <= 0 || !material || (timer += deltaTime) < std::max(spawnInterval, ShortestTime))
        return;
    timer = 0;
    // Ghosts destroyed by their tweens compare equal to null here; left in, they would use up the
    // limit for good.
    std::erase(ghosts, nullptr);
    // The limit is tested once for the batch, not for each mesh: 47 ghosts and three active meshes
    // make 50 under a limit of 48.
    if (std::ssize(ghosts) >= maxGhosts)
        return;
    for (const SkinnedMeshRenderer* body : skinned)
        if (body && body->Object().IsActiveInHierarchy())
            SpawnGhost(*body);
}

void AfterimageStrikeEffect::SpawnGhost(const SkinnedMeshRenderer& body)
{
    // The ghost is one colour all over, whatever the fighter wears.
    const std::shared_ptr<Mesh> pose = body.BakeMesh();
    for (Vertex& vertex : pose->EditVertices())
        vertex.color = Colors::White.Packed();

    SceneObject& ghost = SceneObject::Create("AfterimageGhost");
    ghost.SetLayer(body.Object().Layer());
    ghost.SetPositionAndRotation(body.Object().Position(), body.Object().Rotation());
    ghost.SetLocalScale(body.Object().WorldScale());
    auto& renderer = ghost.Add<MeshRenderer>(pose, material);
    const auto fade = [&renderer, tint = color](float strength) {
        // Strength scales the tint's own alpha, so 0.6 at half strength gives 0.3.
        renderer.overrides.SetColor(MaterialProperty::BaseColor, tint.WithAlpha(tint.a * strength));
    };
    fade(1);
    Tweens::Float(renderer, 1, 0, std::max(lifeTime, ShortestTime), fade)
        .SetClock(data.TimeSource())
        .OnComplete([&ghost] { ghost.Destroy(); });
    ghosts.emplace_back(ghost);
}

} // namespace Vardello::Combat::Hits::EffectVisuals
