/*
 * Turns one strike entry of a combo asset into a StrikeRef, and fails at the offending node when a
 * key, name or number is wrong. ReadStrikeRef looks up the strike, then has the timing, motion and
 * impact read into the same object. EffectAdder comes last, because the effects depend on what
 * those steps have stored. Hit shapes are read by a table of fields where they are simple, and by
 * ReadTravelingAoe where they move.
 */
#include "content/combat/StrikeReader.h"

#include "combat/hits/AfterimageStrikeEffect.h"
#include "combat/hits/EarthquakeStrikeEffect.h"
#include "combat/hits/HitShapes.h"
#include "combat/hits/SplashStrikeEffect.h"
#include "combat/hits/TelegraphStrikeEffects.h"
#include "combat/hits/TrailStrikeEffect.h"
#include "content/combat/CombatEffects.h"
#include "engine/core/Assets.h"
#include "engine/render/Material.h"
#include "foundation/services/EnumNames.h"

namespace Vardello::Content {

using namespace Combat;
using namespace Combat::Hits::EffectVisuals;
using namespace Combat::Hits::HitVariants;

namespace {

enum class HitKind { Targeted, Sphere, Segment, Rectangle, SphereRectangle, Orb, Wave };
/// Spelt as the assets spell them.
enum class EffectKind { trail, charge, afterimage, splash, quake, telegraph };

/// What a slam without a radius of its own cracks.
constexpr float DefaultQuakeRadius = 2.5f;

float Positive(const AssetNode& node, std::string_view key)
{
    const auto value = node.Get<float>(key);
    // Zero fails as well, so a key that is written down always has an effect.
    if (value <= 0)
        node[key].Fail("must be above 0");
    return value;
}

float Positive(const AssetNode& node, std::string_view key, float fallback)
{
    // The fallback is not checked, which lets callers pass 0 to mean that the feature is absent.
    // Leaving out "cast" thus gives 0, while writing "cast": 0 is an error.
    return node.Has(key) ? Positive(node, key) : fallback;
}

/// A hit shape whose listed fields are read from the members of those names, and which allows no other.
template <class Hit>
std::shared_ptr<Hit> ReadShape(const AssetNode& node,
                               std::initializer_list<std::pair<std::string_view, float Hit::*>> fields)
{
    auto hit = std::make_shared<Hit>();
    for (const auto& [key, field] : fields)
        (*hit).*field = Positive(node, key);
    // The extra one is the "shape" key itself. The listed keys have been read by now, so a larger
    // count means a stray key: a sphere has exactly two members, and a third one fails.
    if (node.Members().size() != fields.size() + 1)
        node.Fail("has a key that its shape does not use");
    return hit;
}

std::shared_ptr<StrikeHit> ReadTravelingAoe(const AssetNode& node, bool round, const Aura& aura)
{
    constexpr float WaveLength = 1.5f;
    // An orb is sized by "radius" and a wave by "width". Only the matching key is allowed below,
    // so the other one is refused and not silently ignored.
    const char* sizeKey = round ? "radius" : "width";
    node.AllowOnly({"shape", sizeKey, "distance", "speed", "pierce"});
    const float size = Positive(node, sizeKey);

    auto hit = std::make_shared<HitTravelingAoe>();
    hit->shape = round ? TravelingAoeShape::Sphere : TravelingAoeShape::Rectangle;
    // The size goes into both fields, so that whichever one the shape uses is set.
    hit->radius = hit->width = size;
    hit->length = WaveLength;
    hit->distance = Positive(node, "distance");
    hit->speed = Positive(node, "speed");
    // Piercing is the default. The hit ends at its first victim only if the entry says "pierce":
    // false.
    hit->destroyOnFirstHit = !node.Get("pierce", true);
    // An orb that stops at its first victim starts at the thrower's feet, so that it can meet one at arm's length.
    hit->localOffset = Axis::Forward * (hit->destroyOnFirstHit ? 0 : 0.5f);
    hit->showRuntimeVisual = round;
    hit->visualColor = aura.color.WithAlpha(0.3f);
    hit->visualYOffset = 0.05f;
    hit->attachedVfxTemplate = round ? CombatEffects::Orb(aura, size) : CombatEffects::Crest(aura, size);
    hit->attachedVfxLocalOffset = round ? Axis::Up * 1.1f : Axis::Forward * WaveLength;
    hit->detachedVfxLifetime = 0.6f;
    return hit;
}

std::shared_ptr<StrikeHit> ReadHit(const AssetNode& node, const Aura& aura)
{
    using Both = HitAoeSphereRectangle;
    switch (const HitKind kind = EnumNames<HitKind>::Read(node["shape"])) {
    case HitKind::Targeted: {
        auto hit = ReadShape<TargetedHit>(
            node, {{"radius", &TargetedHit::splashRadius}, {"angle", &TargetedHit::splashAngleDeg}});
        // The radius and angle read above are the splash's own, so the splash has to be switched
        // on along with them.
        hit->useSplash = true;
        return hit;
    }
    case HitKind::Sphere:
        return ReadShape<HitAoeSphere>(node, {{"radius", &HitAoeSphere::radius}});
    case HitKind::Segment:
        return ReadShape<HitAoeSegment>(node, {{"radius", &HitAoeSegment::radius}, {"angle", &HitAoeSegment::angle}});
    case HitKind::Rectangle:
        return ReadShape<HitAoeRectangle>(node,
                                          {{"width", &HitAoeRectangle::width}, {"length", &HitAoeRectangle::length}});
    case HitKind::SphereRectangle:
        return ReadShape<Both>(node, {{"radius", &Both::radius}, {"width", &Both::width}, {"length", &Both::length}});
    // Orb and Wave both arrive here. A new HitKind needs its own case above, or it would be read
    // as a wave.
    default:
        return ReadTravelingAoe(node, kind == HitKind::Orb, aura);
    }
}

StrikePointType Mirrored(StrikePointType limb)
{
    using enum StrikePointType;
    // A point that is not one of the four limbs becomes None, so a mirrored strike from such a
    // point has no limb for its trail to follow.
    return limb == LHand ? RHand : limb == RHand ? LHand : limb == LLeg ? RLeg : limb == RLeg ? LLeg : None;
}

/// Gives a strike the effects that its entry names, in the look of its combo.
class EffectAdder {
public:
    // The limb is settled here, once, from mirrorAnimation, so that flag must have been read
    // before the adder is made. A mirrored strike of the left hand puts its trail on the right
    // one.
    EffectAdder(const AssetNode& node, Combo::StrikeRef& strikeRef, const Strike& strike, const Aura& aura)
        : node(node), strikeRef(strikeRef), aura(aura),
          limb(strikeRef.mirrorAnimation ? Mirrored(strike.strikePoint) : strike.strikePoint)
    {
    }

    void AddAll()
    {
        for (const AssetNode& name : node.Items("effects")) {
            const EffectKind kind = EnumNames<EffectKind>::Read(name);
            // castDuration is 0 unless the entry has a "cast" key, so these two effects are
            // refused for instant strikes.
            if ((kind == EffectKind::charge || kind == EffectKind::telegraph) && strikeRef.castDuration <= 0)
                name.Fail("shows only during a cast");
            Add(kind);
        }
    }

private:
    template <class Effect>
    Effect& Make()
    {
        auto effect = std::make_shared<Effect>();
        // The strike holds the effect from here on, so the returned reference stays valid and
        // callers can go on filling in an effect that is already in the list.
        strikeRef.effects.push_back(effect);
        return *effect;
    }

    template <class... Hit>
    bool HitIs() const
    {
        // True if the hit is of at least one of the listed types or derives from it. A strike
        // without a hit matches none, since casting a null pointer yields null.
        return (... || (dynamic_cast<const Hit*>(strikeRef.hit.get()) != nullptr));
    }

    void Add(EffectKind kind)
    {
        switch (kind) {
        case EffectKind::trail:
            return AddTrail(CombatEffects::Trail(aura), false);
        case EffectKind::charge:
            return AddTrail(CombatEffects::Charge(aura), true);
        case EffectKind::afterimage:
            return AddAfterimage();
        case EffectKind::splash:
            return AddSplash();
        case EffectKind::quake:
            return AddQuake();
        case EffectKind::telegraph:
            return AddTelegraphs();
        }
    }

    void AddTrail(Template look, bool duringCast)
    {
        auto& trail = Make<TrailStrikeEffect>();
        trail.trailTemplate = std::move(look);
        trail.attachPoint = limb;
        trail.emitDuringCast = duringCast;
    }

    void AddAfterimage()
    {
        auto& afterimage = Make<AfterimageStrikeEffect>();
        auto material = Materials::Transparent();
        // With its back faces drawn, a translucent ghost would show its far side through its near
        // one.
        material->doubleSided = false;
        afterimage.material = std::move(material);
        afterimage.color = aura.color.WithAlpha(0.45f);
        // Each ghost is a whole fighter to draw, so a strike leaves no more than three.
        afterimage.lifeTime = 0.25f;
        // Ghosts come every quarter of the strike, but no closer than 0.06 seconds: a strike of
        // 0.4 leaves one every 0.1, and one of 0.2 is held at 0.06 instead of 0.05.
        afterimage.spawnInterval = std::max(strikeRef.duration / 4, 0.06f);
        afterimage.maxGhosts = 3;
    }

    void AddSplash()
    {
        auto& splash = Make<SplashStrikeEffect>();
        splash.splashVisualizerTemplate = CombatEffects::Splash(aura);
        splash.duration = HitIs<HitTravelingAoe>() ? 0.1f : 0.3f;
    }

    void AddQuake()
    {
        const auto hit = node.Find("hit");
        // The quake is as large as the hit where the hit has a radius. A rectangle, a wave or a
        // strike without a hit falls back to the default. The radius then drives everything below:
        // one of 4 gives a base of 10 cracks and a camera shake of 4.
        const float radius = hit ? hit->Get("radius", DefaultQuakeRadius) : DefaultQuakeRadius;
        auto& quake = Make<EarthquakeStrikeEffect>();
        quake.overrideRadius = radius;
        quake.cracks = {.crackCountBase = 6 + RoundToInt(radius),
                        .palette = {Color::Hex(0x2B1E2E), aura.color, Color::Hex(0x43303A)},
                        .heightOffset = 0.035f};
        quake.impactRingTemplate = CombatEffects::ShockRing(aura, radius);
        quake.dustTemplate = CombatEffects::Dust(radius);
        quake.cameraShakePower = radius;
    }

    void AddTelegraphs()
    {
        if (HitIs<TargetedHit>())
            node.Fail("a telegraph needs an area to show");
        // HitAoeSphereRectangle is listed here and again under the rectangle, so it gets two
        // telegraphs, one for each of its parts. A travelling hit, orb or wave, gets the rectangle
        // alone.
        if (HitIs<HitAoeSphere, HitAoeSphereRectangle>())
            Make<EffectAoeSphere>().visualizerTemplate = CombatEffects::Telegraph();
        if (HitIs<HitAoeSegment>())
            Make<EffectAoeSegment>().visualizerTemplate = CombatEffects::Telegraph();
        if (HitIs<HitAoeRectangle, HitAoeSphereRectangle, HitTravelingAoe>())
            Make<EffectAoeRectangle>().visualizerTemplate = CombatEffects::Telegraph();
    }

    // These refer to the caller's objects, so the adder must not outlive the call that makes it.
    // ReadStrikeRef uses it as a temporary for that reason.
    const AssetNode& node;
    Combo::StrikeRef& strikeRef;
    const Aura& aura;
    StrikePointType limb;
};

void ReadTiming(const AssetNode& node, Combo::StrikeRef& strikeRef)
{
    strikeRef.duration = Positive(node, "duration");
    strikeRef.castDuration = Positive(node, "cast", 0);
    // The type follows the key's presence. As a written cast has to be above 0, a strike of type
    // Cast always has a cast time.
    strikeRef.type = node.Has("cast") ? Combo::StrikeTypes::Cast : Combo::StrikeTypes::Instant;
    strikeRef.delayAnimation = Positive(node, "delay", 0.08f);
    strikeRef.delayAfterStrike = 0.02f;
}

void ReadMotion(const AssetNode& node, Combo::StrikeRef& strikeRef)
{
    strikeRef.targetMode = node.Get("free", false) ? Combo::TargetMode::NonTarget : Combo::TargetMode::Target;
    node.Read("mirror", strikeRef.mirrorAnimation);
    strikeRef.dashToTarget = node.Get("dash", false);
    node.Read("spin", strikeRef.spinTurns);
    strikeRef.dashCurve = Curve::EaseInOut(0, 0, 1, 1);
    // A leap takes precedence over a hop: with "leap": 2 and "hop": 1 the height is 2. The hop is
    // still read in that case, so a bad value in it fails all the same. Only a leap replaces the
    // jump curve.
    strikeRef.jumpArcHeight = Positive(node, "leap", Positive(node, "hop", 0));
    // Up quickly, a hang at the top, and down hard.
    if (node.Has("leap"))
        strikeRef.jumpCurve = {{0, 0, 0, 3.2f}, {0.62f, 1}, {1, 0, -6, 0}};
}

void ReadImpact(const AssetNode& node, Combo::StrikeRef& strikeRef, const Aura& aura)
{
    const bool heavy = node.Get("heavy", false);
    strikeRef.damageWeight = Positive(node, "weight", 1);
    strikeRef.cameraShakeImpulse = heavy ? 6 : 2.5f;
    strikeRef.overrideHitEffect = CombatEffects::Hit(aura, heavy);
    strikeRef.causesKnockback = node.Has("knockback");
    // The force is 1 even without the key, so causesKnockback, not the force, tells whether the
    // victim is pushed.
    strikeRef.knockbackForce = Positive(node, "knockback", 1);
    // A stronger push also lasts longer: 0.16 seconds at force 1 and 0.4 at force 5.
    strikeRef.knockbackDuration = 0.1f + 0.06f * strikeRef.knockbackForce;
    node.Read("knockdown", strikeRef.causesKnockdown);
    if (node.Has("hit"))
        strikeRef.hit = ReadHit(node["hit"], aura);
}

} // namespace

Combo::StrikeRef ReadStrikeRef(const AssetNode& node, const StrikeData& strikes, const Aura& aura)
{
    node.AllowOnly({"strike", "mirror", "duration", "delay", "cast", "weight", "dash", "free", "knockback", "knockdown",
                    "hop", "leap", "spin", "heavy", "effects", "hit"});
    Combo::StrikeRef strikeRef{.key = node.Get<std::string>("strike")};
    // The strike is needed only for this check and for its strike point. The result keeps the key,
    // not the pointer.
    const Strike* strike = strikes.GetByKey(strikeRef.key);
    if (!strike)
        node["strike"].Fail("no strike is called '" + strikeRef.key + "'");
    ReadTiming(node, strikeRef);
    ReadMotion(node, strikeRef);
    ReadImpact(node, strikeRef, aura);
    // Has to stay last. The adder reads the mirroring, the cast, the duration and the hit from
    // strikeRef, and with any of them still unset it would pick the wrong limb, refuse a valid
    // charge or mistake the shape to show.
    EffectAdder(node, strikeRef, *strike, aura).AddAll();
    return strikeRef;
}

} // namespace Vardello::Content
