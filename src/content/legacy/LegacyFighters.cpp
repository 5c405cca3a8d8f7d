#include "content/legacy/LegacyFighters.h"

#include "content/fighters/FighterAnimation.h"
#include "content/fighters/FighterModel.h"
#include "content/legacy/LegacyBreakables.h"
#include "content/legacy/LegacySceneNumbers.h"
#include "content/legacy/LegacyShieldBearer.h"
#include "content/legacy/LegacyTrainingDummy.h"
#include "content/world/WorldEffects.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "engine/character/Reaction.h"
#include "engine/core/Assets.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/GroundTelegraph.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/Condition.h"
#include "engine/scripting/Kinds.h"
#include "engine/scripting/Location.h"
#include "foundation/util/FloatingNumber.h"
#include "legacy/melee/ComboItem.h"
#include "legacy/melee/MeleeSequence.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/NonTargetShapes.h"
#include "legacy/melee/Shield.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/Striker.h"
#include "legacy/melee/StrikerRectangleNonTarget.h"
#include "legacy/melee/StrikerShape.h"
#include "legacy/melee/Trail.h"
#include "legacy/models/config/ComboItemAsset.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/InstructionRaiseAnimationDrivenHit.h"
#include "legacy/units/Player.h"
#include "legacy/units/TrainingUnit.h"

namespace Vardello::Content {

namespace {

namespace Data = ::Content::Scripts::Data::Scripts;
namespace Units = ::Content::Scripts::Units;

/// A striker's reach around its hand or foot.
constexpr float StrikerRadius = 0.35f;
/// The ground slam's striker: the sector that a strike of the scene may sweep ahead of the fighter's feet, named so.
constexpr const char* SlamStriker = "slam";
/// The shove's striker: a box on the ground ahead of the fighter, fixed where he stands as the shove is let go.
constexpr const char* ShoveStriker = "shove";
/// The sweep's striker: the whole right shin, knee to heel, which a low sweep brings round at the height of ankles.
constexpr const char* SweepStriker = "sweep";
constexpr float ShinReach = 0.5f, ShinRadius = 0.2f;

/// How much slower than a flinch a stunned fighter staggers: over about a second, the shortest stun.
constexpr float StaggerSpeed = 0.4f;

/// How near a striking fighter steps up to his target, centre to centre: near enough for a fist or a foot to land.
constexpr float StrikingReach = 0.8f;
/// The farthest, centre to centre, that a strike lunges at its target: the fighters' attack distance of 4 m and a
/// stride more for one who steps back during the wind-up. A target beyond it is struck at where the fighter stands.
constexpr float LungeReach = 5.5f;

/// A striker on each hand and foot, named as the strikes of legacy/scene.json name them. Its limb is the stat that the
/// blow trains and that adds to its damage.
struct Limb {
    const char* id;
    const char* stat;
    SceneObject& (*bone)(const FighterModel&);
};
constexpr Limb Limbs[] = {
    {"left_hand", "Arms", [](const FighterModel& model) -> SceneObject& { return model.leftHand; }},
    {"right_hand", "Arms", [](const FighterModel& model) -> SceneObject& { return model.rightHand; }},
    {"left_foot", "Legs", [](const FighterModel& model) -> SceneObject& { return model.leftFoot; }},
    {"right_foot", "Legs", [](const FighterModel& model) -> SceneObject& { return model.rightFoot; }},
};

/// The way along the ground from the script's target to its self.
Vec3 AwayFromTarget(const Scripting::Args& args)
{
    Vec3 away = args.Self()->Position() - args.Target()->Position();
    away.y = 0;
    return away;
}

/// The target lies within a lunge: a strike warps its fighter only then, so that he never flies across the town at a
/// target far off. False without a target.
class TargetWithinLunge final : public Scripting::Condition {
public:
    bool Run(const Scripting::Args& args) const override
    {
        return args.Self() && args.Target() && Length(AwayFromTarget(args)) <= LungeReach;
    }
    std::string Summary() const override { return "Target within a lunge"; }
};

/// Where a strike carries its fighter: up to his target's reach, turned to it, so that a blow started from the attack
/// distance lands. A fighter already within reach only turns; without a target he stays as he is. A strike that sweeps
/// an area fixed where its fighter stands as it begins only turns him, or he would leave his own area behind.
class StepUpToTarget final : public Scripting::PropertyTypeGet<Scripting::Location> {
public:
    explicit StepUpToTarget(bool stepsUp) : stepsUp(stepsUp) {}

    Scripting::Location Get(const Scripting::Args& args) const override
    {
        Scripting::Location location = Scripting::Location::Tracking(args.Self(), args.Target());
        if (!location.HasRotation())
            return location;
        const Vec3 away = AwayFromTarget(args);
        if (stepsUp && Length(away) > StrikingReach)
            location.position = args.Target()->Position() + glm::normalize(away) * StrikingReach;
        return location;
    }
    std::string String() const override { return stepsUp ? "Step up to Target" : "Turn to Target"; }

private:
    bool stepsUp;
};

/// The script's target while it stands within a grab of its self; none beyond, so that a grab that closes on air
/// lands on nobody.
class TargetWithinGrab final : public Scripting::PropertyTypeGet<SceneObject*> {
public:
    explicit TargetWithinGrab(float reach) : reach(reach) {}

    SceneObject* Get(const Scripting::Args& args) const override
    {
        return args.Self() && args.Target() && Length(AwayFromTarget(args)) <= reach ? args.Target() : nullptr;
    }
    std::string String() const override { return "Target within a grab"; }

private:
    float reach;
};

/// A strike whose blow the animation itself reports at a moment of it, rather than a striker that meets the target:
/// a grab and a throw land where the hands close, which no swing of a fist describes.
void AddDrivenHit(Melee::SkillSettings& skill, const AssetNode& driven)
{
    driven.AllowOnly({"at", "limb", "reach"});
    auto emit = std::make_shared<::Content::Scripts::CustomInstructions::InstructionRaiseAnimationDrivenHit>();
    emit->m_Self = Scripting::SelfObject();
    emit->m_Target =
        Scripting::PropertyGetGameObject(std::make_shared<TargetWithinGrab>(ReadPositive<float>(driven, "reach")));
    emit->m_Limb = driven.Get<std::string>("limb");
    auto& instructions = *skill.m_MeleeSequence.Value().Tracks()[Melee::MeleeSequence::TRACK_INSTRUCTIONS];
    instructions.Add(std::make_shared<Scripting::InstructionClip>(ReadNotNegative<float>(driven, "at"),
                                                                  Scripting::InstructionList({std::move(emit)})));
}

/// A span of a strike's clip, as fractions of it: where it starts and how long it lasts.
struct StrikeSpan {
    float start = 0;
    float length = 0;
};

/// A strike's "phases" (when its blow lands and how long it may hit) or "cancel" (the span in which it cannot be
/// broken off), each {"start", "length"}.
StrikeSpan ReadSpan(const AssetNode& node)
{
    node.AllowOnly({"start", "length"});
    return {ReadNotNegative<float>(node, "start"), ReadPositive<float>(node, "length")};
}

bool SweepsAnArea(const AssetNode& strike);

std::shared_ptr<Melee::Skill> StrikeSkill(const AssetNode& strike, const std::string& hitKey)
{
    Melee::SkillSettings skill;
    skill.name = hitKey;
    skill.m_Animation = FighterClip(strike.Get<std::string>("clip"));
    Melee::MeleeSequence& sequence = skill.m_MeleeSequence.Value();
    const StrikeSpan phases = ReadSpan(strike["phases"]);
    auto& phasesTrack = *sequence.Tracks()[Melee::MeleeSequence::TRACK_PHASES];
    phasesTrack.Remove(*phasesTrack.Clips().front());
    phasesTrack.Add(std::make_shared<Melee::ClipMeleePhases>(phases.start, phases.length));
    const StrikeSpan cancel = ReadSpan(strike["cancel"]);
    auto& cancelTrack = *sequence.Tracks()[Melee::MeleeSequence::TRACK_CANCEL];
    cancelTrack.Remove(*cancelTrack.Clips().front());
    cancelTrack.Add(std::make_shared<Melee::ClipMeleeCancel>(cancel.start, cancel.length));
    skill.m_Motion = Melee::MeleeMotion::MotionWarp;
    auto* warp = sequence.FirstClip<Melee::ClipMeleeMotionWarping>(Melee::MeleeSequence::TRACK_MOTION_WARPING);
    warp->m_Self = Scripting::PropertyGetLocation(std::make_shared<StepUpToTarget>(!SweepsAnArea(strike)));
    warp->m_Conditions = Scripting::ConditionList({std::make_shared<TargetWithinLunge>()});
    skill.m_TransitionOut = 0.15f;
    skill.m_Strike.m_UseStrikers = Melee::MeleeStrikers::ById;
    skill.m_Strike.SetupStrikers(strike.Get<std::vector<std::string>>("strikers", {}));
    skill.m_Trail.m_Material = Materials::Additive(strike.Get<Color>("trail", Color::Hex(0x64D2FF)));
    skill.m_Effects.m_HitPauseDuration = 0.06f;
    if (const std::optional<AssetNode> driven = strike.Find("drivenHit"))
        AddDrivenHit(skill, *driven);
    return std::make_shared<Melee::Skill>(std::move(skill));
}

/// The shape that a strike gives the striker of that name, read from the strike's member of that name.
struct ShapeMember {
    const char* member;
    const char* striker;
    std::shared_ptr<Melee::TStrikerShapeConfig> (*read)(const AssetNode&);
};
constexpr ShapeMember ShapeMembers[] = {
    {"cone", SlamStriker,
     [](const AssetNode& node) -> std::shared_ptr<Melee::TStrikerShapeConfig> {
         node.AllowOnly({"angle", "length"});
         auto config = std::make_shared<Melee::ConeStrikerShapeConfig>();
         config->angle = ReadPositive<float>(node, "angle");
         config->length = ReadPositive<float>(node, "length");
         return config;
     }},
    {"rectangle", ShoveStriker,
     [](const AssetNode& node) -> std::shared_ptr<Melee::TStrikerShapeConfig> {
         node.AllowOnly({"width", "length"});
         auto config = std::make_shared<Melee::RectangleNonTargetStrikerShapeConfig>();
         config->width = ReadPositive<float>(node, "width");
         config->length = ReadPositive<float>(node, "length");
         return config;
     }},
};

/// Whether the strike sweeps an area on the ground rather than swinging a limb.
bool SweepsAnArea(const AssetNode& strike)
{
    return std::ranges::any_of(ShapeMembers,
                               [&](const ShapeMember& shape) { return strike.Find(shape.member).has_value(); });
}

/// The areas that a strike sweeps on the ground ahead, one for each of its strikers; none for a strike of limbs. Each
/// area belongs to one striker, and a strike that names another with it stops the start.
std::vector<std::shared_ptr<Melee::TStrikerShapeConfig>> ShapeConfigs(const AssetNode& strike)
{
    std::vector<std::shared_ptr<Melee::TStrikerShapeConfig>> configs;
    for (const ShapeMember& shape : ShapeMembers) {
        const std::optional<AssetNode> node = strike.Find(shape.member);
        if (!node)
            continue;
        for (const std::string& striker : strike.Get<std::vector<std::string>>("strikers", {})) {
            if (striker != shape.striker)
                throw AssetError("legacy/scene.json: a strike's \"" + std::string(shape.member) +
                                 "\" sweeps with the striker \"" + shape.striker + "\" only, not \"" + striker + "\"");
            std::shared_ptr<Melee::TStrikerShapeConfig> config = shape.read(*node);
            config->strikerKey = striker;
            configs.push_back(std::move(config));
        }
    }
    return configs;
}

/// The combo item of a skill hit that plays the strike.
std::shared_ptr<::Content::Scripts::Utils::ComboItemAsset> StrikeItem(const Data::SkillHitEntry& entry,
                                                                      const AssetNode& strike, const std::string& name)
{
    auto asset = std::make_shared<::Content::Scripts::Utils::ComboItemAsset>();
    asset->comboItem.m_Mode = entry.meleeMode;
    // Nothing holds a combo button down: a charge lets go by itself when its hit's time is up.
    if (entry.meleeMode == Melee::MeleeMode::Charge) {
        asset->comboItem.m_AutoRelease = true;
        asset->comboItem.m_Timeout = Scripting::Constant(static_cast<double>(entry.autoReleaseTimeout));
    }
    asset->comboItem.m_Skills = {StrikeSkill(strike, name)};
    return asset;
}

/// Every skill hit gets the combo item of its strike, and the answer of one who resists the hit when the strike has
/// one; a hit without a strike stops the start, naming it.
std::shared_ptr<const Data::ConfigAsset> WireSkillHits(const Data::SkillHitsModelConfig& hits, const AssetNode& strikes)
{
    auto wired = std::make_shared<Data::SkillHitsModelConfig>(hits);
    for (Data::SkillHitEntry& entry : wired->entries) {
        const std::optional<AssetNode> strike = strikes.Find(entry.key);
        if (!strike)
            throw AssetError("legacy/scene.json: \"strikes\" has no strike for the skill hit \"" + entry.key + "\"");
        strike->AllowOnly(
            {"clip", "phases", "cancel", "strikers", "trail", "cone", "rectangle", "drivenHit", "interrupt"});
        entry.comboItemAsset = StrikeItem(entry, *strike, entry.key);
        entry.strikerShapeConfigs = ShapeConfigs(*strike);
        if (const std::optional<AssetNode> answer = strike->Find("interrupt")) {
            answer->AllowOnly({"clip", "phases", "cancel", "strikers", "trail"});
            entry.interruptComboItemAsset = StrikeItem(entry, *answer, entry.key + "_interrupt");
        }
    }
    return wired;
}

std::shared_ptr<Reaction> Flinch()
{
    auto flinch = std::make_shared<Reaction>();
    flinch->clip = FighterClip("HitReaction");
    flinch->transitionOut = 0.15f;
    return flinch;
}

/// The flinch drawn out into a stagger, which a stun holds for the stunned unit's stun time.
std::shared_ptr<Melee::MeleeReaction> Stagger()
{
    auto stagger = std::make_shared<Melee::MeleeReaction>();
    stagger->name = "Stagger";
    stagger->clip = FighterClip("HitReaction");
    stagger->speed = StaggerSpeed;
    stagger->transitionOut = 0.15f;
    return stagger;
}

/// Gloves that start with an empty combo tree: the combos equipped on the unit fill it.
std::shared_ptr<Melee::MeleeWeapon> Fists()
{
    auto fists = std::make_shared<Melee::MeleeWeapon>();
    fists->name = "Fists";
    fists->m_Combos.m_CombosFrom = Melee::ComboSelector::CombosFrom::Embedded;
    fists->parriedReaction = Flinch();
    return fists;
}

/// The player's gloves also carry the guard that his shield button raises: it parries a blow that lands just after it
/// goes up, which throws the striker off, and blocks the others while its defence lasts.
std::shared_ptr<Melee::MeleeWeapon> GuardedFists()
{
    auto fists = Fists();
    fists->m_Shield = std::make_shared<Melee::Shield>();
    fists->m_Shield->name = "Guard";
    return fists;
}

void AddStriker(SceneObject& bone, const Limb& limb)
{
    Melee::Striker& striker = bone.Add<Melee::Striker>();
    striker.m_ID = UniqueId(limb.id);
    striker.m_Limb = limb.stat;
    striker.m_LayerMask = ~LegacyBreakableLayers();
    std::static_pointer_cast<Melee::StrikerSphere>(striker.m_Shape)->m_Radius = StrikerRadius;
    striker.m_Trail->m_PointA = {0, 0.18f, 0};
    striker.m_Trail->m_PointB = {0, -0.18f, 0};
    striker.m_Trail->m_Length = 1.6f;
}

/// The slam's striker at the fighter's feet: its sector is fixed where he stands as the slam begins to charge, and
/// sweeps ahead of him when it lands. It trains and hits with the arms that bring it down.
void AddSlamStriker(SceneObject& fighter)
{
    Melee::Striker& striker = fighter.AddChild("Slam").Add<Melee::Striker>();
    striker.m_ID = UniqueId(SlamStriker);
    striker.m_Limb = "Arms";
    striker.m_LayerMask = ~LegacyBreakableLayers();
    striker.m_Shape = std::make_shared<Melee::StrikerCone>();
    striker.m_Trail->m_Material = nullptr;
}

/// The shove's striker before the fighter's chest, with the strip on the ground that fills while he gathers himself,
/// so that one who sees it fill steps out of its way. It hits with the arms that push.
void AddShoveStriker(SceneObject& fighter)
{
    SceneObject& object = fighter.AddChild("Shove", {0, 0, 0.3f});
    auto shape = std::make_shared<Melee::StrikerRectangleNonTarget>();
    auto& telegraph = object.AddChild("Telegraph", {0, 0.02f, 0}).Add<GroundTelegraph>(GroundTelegraph::Shape::Line);
    telegraph.color = Color::Hex(0xFF9F0A);
    shape->m_Line = &telegraph;
    Melee::Striker& striker = object.Add<Melee::Striker>();
    striker.m_ID = UniqueId(ShoveStriker);
    striker.m_Limb = "Arms";
    striker.m_LayerMask = ~LegacyBreakableLayers();
    striker.m_Shape = shape;
    striker.m_Trail->m_Material = nullptr;
    shape->OnCreate();
}

/// The sweep's striker along the right shin: a capsule from the knee down past the heel, which catches the ankles that
/// a sweep cuts through however far from the foot they stand.
void AddSweepStriker(const FighterModel& model)
{
    SceneObject* shin = model.root.FindDescendant("RightShin");
    if (!shin)
        throw std::logic_error("a fighter's model has no right shin");
    Melee::Striker& striker = shin->Add<Melee::Striker>();
    striker.m_ID = UniqueId(SweepStriker);
    striker.m_Limb = "Legs";
    striker.m_LayerMask = ~LegacyBreakableLayers();
    auto shape = std::make_shared<Melee::StrikerCapsule>();
    shape->m_Direction = Melee::StrikerCapsule::Direction::Y;
    shape->m_Position = {0, -ShinReach / 2, 0};
    shape->m_Height = ShinReach;
    shape->m_Radius = ShinRadius;
    striker.m_Shape = shape;
    striker.m_Trail->m_PointA = {0, 0, 0};
    striker.m_Trail->m_PointB = {0, -ShinReach, 0};
    striker.m_Trail->m_Length = 1.2f;
}

/// A fighter's body on the object: its model, its strikers, its collider and walker, and the framework character
/// with its flinch. The unit on it is told of them, and of the root that its pool takes back, if any.
template <class TUnit>
TUnit& AddFighterBody(SceneObject& object, std::string_view look, Ref<SceneObject> poolRoot = {})
{
    const FighterModel model = AddFighterModel(object, look);
    // The strikers ride on its bones, which must be posed even where no camera looks.
    model.animator.alwaysPose = true;
    for (const Limb& limb : Limbs)
        AddStriker(limb.bone(model), limb);
    AddSlamStriker(object);
    AddShoveStriker(object);
    AddSweepStriker(model);
    object.Add<CapsuleCollider>(model.radius, model.height);
    object.Add<NavAgent>();
    Character& character = object.Add<Character>();
    // A fighter in a fight turns to his target; the older states set and clear it.
    character.Motion().facing = Facing::Target;
    character.Combat().defaultReaction = Flinch();
    auto& unit = object.Add<TUnit>();
    unit.Wire({.character = character,
               .originalRoot = poolRoot,
               .modelRootObject = model.root,
               .renderers = {Ref<Renderer>(&model.renderer)}});
    return unit;
}

Template EnemyTemplate(const std::string& key, std::string look, std::optional<GuardHabits> shieldBearer)
{
    return Template("Enemy " + key, [look = std::move(look), shieldBearer](SceneObject& root) {
        AddFighterBody<Units::Enemy>(root, look, root);
        if (shieldBearer)
            AddShieldBearer(root, *shieldBearer);
    });
}

/// The fists of an enemy kind that guards with a riot shield.
std::shared_ptr<Melee::MeleeWeapon> ShieldedFists(const AssetNode& shield)
{
    auto fists = Fists();
    fists->m_Shield = ReadRiotShield(shield);
    return fists;
}

/// Every unit kind fights with fists and floats its damage and messages over itself; an enemy kind has the body of
/// its look, and one without a look stops the start. The kinds under "shields" carry one, and raise it against the
/// player's blows; a shield for a kind that the tables lack stops the start too.
std::shared_ptr<const Data::ConfigAsset> WireUnits(const Data::UnitsModelConfig& units, const AssetNode& looks,
                                                   const AssetNode& shields)
{
    for (const AssetNode& shield : shields.Members())
        if (std::ranges::none_of(units.entries, [&](const Data::UnitEntry& entry) {
                return entry.key == shield.Key() && entry.unitType == Data::UnitEntry::UnitTypes::Enemy;
            }))
            throw AssetError("legacy/scene.json: \"shields\" names \"" + shield.Key() + "\", which is no enemy kind");
    auto wired = std::make_shared<Data::UnitsModelConfig>(units);
    const std::shared_ptr<Melee::MeleeReaction> stagger = Stagger();
    const Template numbers = FloatingNumber::DefaultTemplate();
    for (Data::UnitEntry& entry : wired->entries) {
        entry.weapon = entry.unitType == Data::UnitEntry::UnitTypes::Player ? GuardedFists() : Fists();
        entry.stunReaction = stagger;
        entry.damageNumber = numbers;
        if (entry.unitType != Data::UnitEntry::UnitTypes::Enemy)
            continue;
        const std::optional<AssetNode> look = looks.Find(entry.key);
        if (!look)
            throw AssetError("legacy/scene.json: \"looks\" has no look for the unit \"" + entry.key + "\"");
        const std::optional<AssetNode> shield = shields.Find(entry.key);
        std::optional<GuardHabits> habits;
        if (shield) {
            entry.weapon = ShieldedFists(*shield);
            habits = ReadGuardHabits(*shield);
        }
        entry.prefab = EnemyTemplate(entry.key, look->As<std::string>(), habits);
    }
    return wired;
}

/// Every timed effect plays one of the live game's bursts; one without a burst stops the start.
std::shared_ptr<const Data::ConfigAsset> WireEffects(const Data::TimedEffectsModelConfig& effects,
                                                     const AssetNode& bursts)
{
    static constexpr std::string_view Names[] = {"Smoke", "Sparkles", "Glitch", "Explosion"};
    auto wired = std::make_shared<Data::TimedEffectsModelConfig>(effects);
    for (Data::TimedEffectEntry& entry : wired->entries) {
        const std::optional<AssetNode> burst = bursts.Find(entry.key);
        if (!burst)
            throw AssetError("legacy/scene.json: \"effects\" has no burst for the effect \"" + entry.key + "\"");
        entry.fx = EffectTemplate(static_cast<WorldEffect>(burst->IndexIn(Names)));
    }
    return wired;
}

} // namespace

void WireLegacyFighters(LegacyConfigs& configs)
{
    const AssetNode scene = Assets::Load("legacy/scene.json");
    for (auto& config : configs) {
        if (const auto* hits = dynamic_cast<const Data::SkillHitsModelConfig*>(config.get()))
            config = WireSkillHits(*hits, scene["strikes"]);
        else if (const auto* units = dynamic_cast<const Data::UnitsModelConfig*>(config.get()))
            config = WireUnits(*units, scene["looks"], scene["shields"]);
        else if (const auto* effects = dynamic_cast<const Data::TimedEffectsModelConfig*>(config.get()))
            config = WireEffects(*effects, scene["effects"]);
    }
}

SceneObject& AddLegacyPlayer(SceneObject& parent)
{
    SceneObject& object = SceneObject::CreateInactive("Player", &parent);
    Units::Player& player = AddFighterBody<Units::Player>(object, "player");
    player.Character().SetPlayer(true);
    object.SetActive(true);
    return object;
}

SceneObject& AddLegacyTrainingDummy(SceneObject& parent, Vec3 position, float yaw)
{
    SceneObject& object = SceneObject::CreateInactive("TrainingDummy", &parent);
    object.SetPosition(position);
    object.SetRotation(Euler(0, yaw, 0));
    AddFighterBody<Units::TrainingUnit>(object, "dummy");
    object.Add<DummyStand>().Read(Assets::Load("legacy/scene.json")["dummy"]);
    object.SetActive(true);
    return object;
}

} // namespace Vardello::Content
