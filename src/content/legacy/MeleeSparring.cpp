#include "content/legacy/MeleeSparring.h"

#include "content/fighters/FighterAnimation.h"
#include "content/fighters/FighterModel.h"
#include "content/legacy/SparringScript.h"
#include "devtools/console/DevConsole.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/physics/Collider.h"
#include "engine/render/GroundTelegraph.h"
#include "engine/render/Material.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/LocalVariables.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/NonTargetShapes.h"
#include "legacy/melee/Shield.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/Striker.h"
#include "legacy/melee/Trail.h"
#include "legacy/melee/scripting/MeleeCatalogue.h"
#include "legacy/melee/scripting/MeleeValues.h"

namespace Vardello::Content {

namespace {

using Melee::MeleeKey;

/// A skill of a fighter's strike clip, whose blow lands in the middle of its strike phase, of this power.
std::shared_ptr<Melee::Skill> StrikeSkill(std::string clip, Color trail, std::vector<std::string> strikers,
                                          double power = 1)
{
    Melee::SkillSettings skill;
    skill.name = clip;
    skill.m_Animation = FighterClip(clip);
    auto& phases = *skill.m_MeleeSequence.Value().Tracks()[Melee::MeleeSequence::TRACK_PHASES];
    phases.Remove(*phases.Clips().front());
    phases.Add(std::make_shared<Melee::ClipMeleePhases>(0.4f, 0.25f));
    // The next blow may follow as soon as this one has landed.
    auto& cancel = *skill.m_MeleeSequence.Value().Tracks()[Melee::MeleeSequence::TRACK_CANCEL];
    cancel.Remove(*cancel.Clips().front());
    cancel.Add(std::make_shared<Melee::ClipMeleeCancel>(0.2f, 0.45f));
    skill.m_TransitionOut = 0.15f;
    skill.m_Strike.m_UseStrikers = Melee::MeleeStrikers::ById;
    skill.m_Strike.SetupStrikers(strikers);
    skill.m_Trail.m_Material = Materials::Additive(trail);
    skill.m_Effects.m_HitPauseDuration = 0.06f;
    skill.m_Power = Scripting::Constant(power);
    return std::make_shared<Melee::Skill>(std::move(skill));
}

std::shared_ptr<Melee::ComboItem> Item(MeleeKey key, std::shared_ptr<Melee::Skill> skill,
                                       Melee::MeleeMode mode = Melee::MeleeMode::Tap)
{
    auto item = std::make_shared<Melee::ComboItem>();
    item->m_Key = key;
    item->m_Mode = mode;
    item->m_Timeout = Scripting::Constant(0.5);
    item->m_Skills = {std::move(skill)};
    return item;
}

struct Fighter {
    Character& character;
    SceneObject& rightHand;
};

/// A fighter of the framework on the floor, with a body to strike and its reaction to blows.
Fighter AddFighter(SceneObject& parent, std::string name, Vec3 position, float heading, std::string_view look)
{
    SceneObject& object = SceneObject::CreateInactive(std::move(name), &parent);
    object.SetPosition(position);
    object.SetRotation(Euler(0, heading, 0));
    const FighterModel model = AddFighterModel(object, look);
    // The strikers ride on its bones, which must be posed even where no camera looks.
    model.animator.alwaysPose = true;
    object.Add<CapsuleCollider>(model.radius, model.height);
    Character& character = object.Add<Character>();
    auto flinch = std::make_shared<Reaction>();
    flinch->clip = FighterClip("HitReaction");
    flinch->transitionOut = 0.15f;
    character.Combat().defaultReaction = flinch;
    object.SetActive(true);
    return {character, model.rightHand};
}

/// A striker on a hand that draws a ribbon between two points across the fist.
Melee::Striker& AddFist(SceneObject& hand, const char* id)
{
    Melee::Striker& fist = hand.Add<Melee::Striker>();
    fist.m_ID = UniqueId(id);
    fist.m_Limb = "right hand";
    std::static_pointer_cast<Melee::StrikerSphere>(fist.m_Shape)->m_Radius = 0.35f;
    fist.m_Trail->m_PointA = {0, 0.18f, 0};
    fist.m_Trail->m_PointB = {0, -0.18f, 0};
    fist.m_Trail->m_Length = 1.6f;
    return fist;
}

/// A striker that detects around a spot ahead of the fighter, with a disc on the ground that fills while it charges.
Melee::Striker& AddBlast(SceneObject& fighter)
{
    SceneObject& spot = fighter.AddChild("Blast", {0, 1, 1.1f});
    auto shape = std::make_shared<Melee::StrikerSphereNonTarget>();
    shape->m_Radius = 0.9f;
    SceneObject& ground = spot.AddChild("Telegraph", {0, -0.97f, 0});
    GroundTelegraph& telegraph = ground.Add<GroundTelegraph>(GroundTelegraph::Shape::Circle);
    telegraph.color = Color::Hex(0xFF9F0A);
    shape->m_CircleRegion = &telegraph;
    Melee::Striker& blast = spot.Add<Melee::Striker>();
    blast.m_ID = UniqueId("blast");
    blast.m_Shape = shape;
    blast.m_Trail->m_Material = nullptr;
    shape->OnCreate();
    return blast;
}

/// Plays the striker's side of the sparring on a loop, as a player's fingers would: the same input any caller feeds a
/// stance. The partner's side is its script, whose cues run on the same clock.
class SparringCoach final : public Component {
public:
    static constexpr float Period = 10;

    Ref<Character> attacker;
    Ref<Character> defender;
    Ref<Melee::Striker> fist;
    Ref<Melee::Striker> blast;
    std::shared_ptr<const SparringScript> partnerScript;

private:
    /// The developer switch that shows strikers on attack: on, their shapes are drawn while they spar.
    void ShowStrikers()
    {
        namespace Scripts = ::Content::Scripts;
        const auto& name = Scripts::Utils::CoreConstants::GameProperties::Booleans::ShowStrikersDebugView;
        const auto* properties = Scripts::Utils::Service<Scripts::DataModels::GamePropertiesModel>::Get();
        const bool show = properties ? properties->Get(name) : name.DefaultValue;
        for (Melee::Striker* striker : {fist.Get(), blast.Get()})
            if (striker)
                striker->ShowStrikerDebug(show);
    }

    void OnUpdate() override
    {
        Character* a = attacker.Get();
        Character* d = defender.Get();
        if (!a || !d)
            return;
        ShowStrikers();
        Melee::MeleeStance& stance = a->Combat().RequestStance<Melee::MeleeStance>();
        const float before = clock;
        clock += Time::Delta();
        const auto at = [&](float time) { return before < time && clock >= time; };
        partnerScript->RunCues(before, clock, WhileEnabled(), Scripting::Args(&d->Object(), &a->Object()));
        if (at(0.1f) || at(0.55f))
            stance.InputExecute(MeleeKey::A);
        // The partner answers the cross with one of its own; the charge waits until that is over.
        if (at(2.6f)) {
            stance.InputCharge(MeleeKey::C);
            Melee::SphereNonTargetStrikerShapeConfig config;
            config.radius = 0.9f;
            blast->Configure(config);
            blast->StartVisualize(0.8f);
        }
        if (at(3.4f))
            stance.InputExecute(MeleeKey::C);
        if (at(4.5f))
            blast->ManuallyStop();
        // The partner's guard goes up just before the cross lands: a parry, and the striker is thrown off.
        if (at(5) || at(5.45f))
            stance.InputExecute(MeleeKey::A);
        if (clock >= Period)
            clock = 0;
    }

    float clock = 0;
};

/// The partner's weapon: a buckler with a cross and a charged haymaker of its own.
std::shared_ptr<Melee::MeleeWeapon> PartnerBuckler(const Character& partner)
{
    auto buckler = std::make_shared<Melee::MeleeWeapon>();
    buckler->name = "Buckler";
    buckler->m_Shield = std::make_shared<Melee::Shield>();
    buckler->m_Combos.m_CombosFrom = Melee::ComboSelector::CombosFrom::Embedded;
    buckler->parriedReaction = partner.Combat().defaultReaction;
    const Color trail = Color::Hex(0xFF6B8B);
    int chain = -1;
    buckler->Combo()->ReplaceOrAdd({Item(MeleeKey::A, StrikeSkill("Cross", trail, {"partner-fist"}))}, -1, chain);
    auto haymaker = StrikeSkill("Haymaker", trail, {"partner-fist"}, 2.0);
    chain = -1;
    buckler->Combo()->ReplaceOrAdd({Item(MeleeKey::B, haymaker, Melee::MeleeMode::Charge)}, -1, chain);
    return buckler;
}

/// What the partner's script reads and writes by name: its weapon and follow-up skill, and where it notes its shield
/// and the skill it will counter with.
void AddPartnerVariables(SceneObject& partner, std::shared_ptr<Melee::MeleeWeapon> weapon)
{
    namespace Values = Melee::Scripting;
    Scripting::NameVariables variables;
    variables.Declare("weapon", std::make_unique<Values::ValueMeleeWeapon>(std::move(weapon)));
    variables.Declare(
        "hook", std::make_unique<Values::ValueSkill>(StrikeSkill("Hook", Color::Hex(0xFF6B8B), {"partner-fist"})));
    variables.Declare("counter", std::make_unique<Values::ValueSkill>());
    variables.Declare("shield", std::make_unique<Values::ValueShield>());
    partner.Add<Scripting::LocalNameVariables>(std::move(variables));
}

} // namespace

void AddMeleeSparring(SceneObject& scene, Vec3 position, std::vector<Exhibit>& exhibits)
{
    SceneObject& ring = scene.AddChild("MeleeSparring", position);
    // Side on to the camera, so that the blows and their trails are seen across.
    const Fighter striker = AddFighter(ring, "Striker", position, 90, "player");
    Character& attacker = striker.character;
    const Fighter sparringPartner = AddFighter(ring, "Partner", position + Vec3(1.4f, 0, 0), -90, "dummy");
    Character& defender = sparringPartner.character;
    attacker.SetPlayer(true);
    Melee::Striker& fist = AddFist(striker.rightHand, "fist");
    AddFist(sparringPartner.rightHand, "partner-fist");
    Melee::Striker& blast = AddBlast(attacker.Object());

    auto gloves = std::make_shared<Melee::MeleeWeapon>();
    gloves->name = "Gloves";
    gloves->m_Combos.m_CombosFrom = Melee::ComboSelector::CombosFrom::Embedded;
    gloves->parriedReaction = defender.Combat().defaultReaction;
    auto heavy = StrikeSkill("Haymaker", Color::Hex(0xFF9F0A), {"fist", "blast"}, 3.0);
    int chain = -1;
    gloves->Combo()->ReplaceOrAdd({Item(MeleeKey::A, StrikeSkill("Jab", Color::Hex(0x64D2FF), {"fist"})),
                                   Item(MeleeKey::A, StrikeSkill("Cross", Color::Hex(0x64D2FF), {"fist"})),
                                   Item(MeleeKey::C, heavy, Melee::MeleeMode::Charge)},
                                  -1, chain);
    // The charge may also open a chain of its own.
    chain = -1;
    gloves->Combo()->ReplaceOrAdd({Item(MeleeKey::C, heavy, Melee::MeleeMode::Charge)}, -1, chain);
    StartTask(ring, attacker.Combat().Equip(gloves));
    attacker.Combat().Targets().SetPrimary(&defender.Object());
    defender.Combat().Targets().SetPrimary(&attacker.Object());

    // The partner equips its own weapon, guards, counters and answers blows by its script alone.
    AddPartnerVariables(defender.Object(), PartnerBuckler(defender));
    auto script = std::make_shared<const SparringScript>(SparringScript::Read(Assets::Load(PartnerScript)));
    script->AttachTriggers(defender.Object());

    SparringCoach& coach = ring.Add<SparringCoach>();
    coach.attacker = &attacker;
    coach.defender = &defender;
    coach.fist = &fist;
    coach.blast = &blast;
    coach.partnerScript = std::move(script);
    const Ref<SparringCoach> held = &coach;
    exhibits.push_back({"Melee sparring", [held] {
                            if (SparringCoach* sparring = held.Get())
                                sparring->SetEnabled(!sparring->IsEnabled());
                        }});
}

void AddMeleeNodeList(DevConsole& console)
{
    console.RegisterAction("Melee Script Nodes", [] {
        for (const std::string& line : Melee::Scripting::DescribeCatalogue())
            Log::Info("[MeleeNodes] {}", line);
    });
}

} // namespace Vardello::Content
