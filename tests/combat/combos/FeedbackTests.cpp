/*
 * Lands hits and plays combos in the arena, then checks the feedback around them: stopped time,
 * squashed models, particles, haptics, swish hooks and the previews that run before a combo.
 * Single hits go straight to TakeDamage, whole combos through the executor, and the tests read the
 * outcome from the scene, the clocks and the camera. Time scale, pause and camera are shared
 * state, so several tests check that these are put back. Step counts frames; RunFor counts seconds
 * that go on while the game is paused.
 */
#include "combat/combos/CombosTest.h"
#include "combat/feedback/ComboPreviewSystem.h"
#include "combat/feedback/HapticService.h"
#include "combat/feedback/HitFeedbackSystem.h"
#include "combat/feedback/StrikePreviewHandler.h"
#include "combat/feedback/StrikePreviewPreset.h"
#include "combat/feedback/StrikePreviewSystem.h"
#include "combat/feedback/SwishVfxSystem.h"
#include "combat/feedback/TimedEffectsSystem.h"
#include "engine/camera/CameraImpulse.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/TimeService.h"
#include "foundation/util/MainCamera.h"

namespace Vardello {
namespace {

using namespace Systems;

using FeedbackTest = CombosTest;

/// Lasts half a second.
Template Puff(std::string name = "Puff")
{
    // Emission of 0.2 s plus a particle life of 0.3 s makes the half second. The child's own layer
    // lets a test see whether a layer set for one use is undone on children too.
    return {std::move(name), [](SceneObject& root) {
                root.Add<ParticleSystem>(ParticleSettings{.duration = 0.2f, .lifetime = 0.3f});
                root.AddChild("Child").SetLayer(Layers::Ui);
            }};
}

TEST_F(FeedbackTest, AHitStopAndAPauseNeverUndoEachOther)
{
    EnemyController& enemy = Dummy(0, 2);
    Player().TakeDamage(&enemy, nullptr, 1);
    Step();
    EXPECT_EQ(Time::Scale(), 1);

    enemy.TakeDamage(&Player(), nullptr, 1);
    Step(2);
    enemy.TakeDamage(&Player(), nullptr, 1);
    Step(2);
    EXPECT_EQ(Time::Scale(), 0);
    Step(2);
    EXPECT_EQ(Time::Scale(), 1);

    enemy.TakeDamage(&Player(), nullptr, 1);
    // The pause begins with a hit stop still due, and the ten frames outlast that stop. Its end
    // must not set the scale to 1 under the pause, and resuming must not bring back the stop's 0.
    TimeService::PauseGame();
    Step(10);
    EXPECT_EQ(Time::Scale(), 0);
    TimeService::ResumeGame();
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FeedbackTest, SquashAndRecoilAlwaysEndAtTheRestingPose)
{
    EnemyController& enemy = Dummy(2, 0);
    SceneObject& model = *enemy.modelRoot;
    for (int hit = 0; hit < 5; ++hit) {
        // Hits follow every three frames, and scale and offset must come out the same each time.
        // If a hit took an unfinished pose for the resting one, they would grow from hit to hit.
        enemy.TakeDamage(&Player(), nullptr, 1);
        Step(3);
        EXPECT_NEAR(model.LocalScale().y, 1.175f, 0.005f);
        EXPECT_NEAR(model.Position().x - enemy.Object().Position().x, 0.1f, 0.01f);
    }
    // A victim that was hit in mid-jump has landed meanwhile.
    model.SetLocalPosition(model.LocalPosition() + Axis::Up);
    enemy.TakeDamage(&Player(), nullptr, 1);
    // The model comes down only after the hit, so a recoil that returned to the height it had at
    // the hit would leave it 1 m up.
    model.SetLocalPosition(Flat(model.LocalPosition()));
    RunFor(0.6f);
    EXPECT_EQ(model.LocalScale(), Vec3(1));
    EXPECT_EQ(model.LocalPosition(), Vec3());

    enemy.TakeDamage(&Player(), nullptr, 1);
    Step(4);
    Kill(enemy);
    EXPECT_EQ(model.LocalScale(), Vec3(1));
    EXPECT_EQ(model.LocalPosition(), Vec3());
}

TEST_F(FeedbackTest, AHitShowsTheStrikesEffectOrElseTheAttackersOwn)
{
    EnemyController& enemy = Dummy(0, 2);
    enemy.hitEffect = Puff("Theirs");
    Player().TakeDamage(&enemy, nullptr, 1);
    ASSERT_NE(Scenes::FindByName("Theirs"), nullptr);
    EXPECT_EQ(Scenes::FindByName("Theirs")->Position(), Player().Position() + Axis::Up);

    Combo::StrikeRef strike = Jab();
    strike.overrideHitEffect = Puff("Mine");
    Play(MakeCombo({strike}));
    EXPECT_NE(Scenes::FindByName("Mine"), nullptr);
    RunFor(0.6f);
    EXPECT_EQ(Scenes::FindByName("Mine"), nullptr);

    Kill(enemy);
    Play(MakeCombo({strike}));
    EXPECT_NE(Scenes::FindByName("Mine"), nullptr) << "the whiff";
}

TEST_F(FeedbackTest, ATimedEffectFollowsItsClockAndComesBackWithItsOwnLayerAndClock)
{
    TimedEffectsSystem& effects = Service<TimedEffectsSystem>::Require();
    // Pausing parts the two clocks: the scaled effect stands still while the unscaled one runs
    // through its 0.5 s within the 0.55 s below.
    TimeService::PauseGame();
    const ParticleSystem* scaled = effects.SpawnEffect(Puff(), {}, {});
    const ParticleSystem* unscaled = effects.SpawnEffect(Puff(), {}, {}, nullptr, -1, true, 7);
    EXPECT_EQ(unscaled->Object().Children()[0]->Layer(), 7);
    RunFor(0.55f);
    EXPECT_TRUE(scaled->IsActiveAndEnabled());
    EXPECT_FALSE(unscaled->IsActiveAndEnabled());

    // The finished effect is used again, so layer 7 and the unscaled clock must have been taken
    // off it. The child goes back to Ui and the root to Default, so one layer for the whole tree
    // would not do.
    const ParticleSystem* reused = effects.SpawnEffect(Puff(), {}, {});
    ASSERT_EQ(reused, unscaled);
    EXPECT_EQ(reused->GetClock(), Clock::Scaled);
    EXPECT_EQ(reused->Object().Layer(), Layers::Default);
    EXPECT_EQ(reused->Object().Children()[0]->Layer(), Layers::Ui);
    effects.Interrupt(reused);
    EXPECT_FALSE(reused->IsActiveAndEnabled());

    ExpectError("'Bare' has no particle system");
    EXPECT_EQ(effects.SpawnEffect({"Bare", [](SceneObject&) {}}, {}, {}), nullptr);
}

TEST_F(FeedbackTest, AnEffectThatGivesNoLengthLastsASecondUnlessItsLifetimeIsSet)
{
    TimedEffectsSystem& effects = Service<TimedEffectsSystem>::Require();
    const Template blank{
        "Blank", [](SceneObject& root) { root.Add<ParticleSystem>(ParticleSettings{.duration = 0, .lifetime = 0}); }};
    const ParticleSystem* ownLength = effects.SpawnEffect(blank, {}, {});
    // A length of 0 is taken at its word and ends within two frames. The call above gives none and
    // gets a second: still there after about 0.93 s, gone after about 1.08 s.
    const ParticleSystem* none = effects.SpawnEffect(blank, {}, {}, nullptr, 0);
    Step(2);
    EXPECT_FALSE(none->IsActiveAndEnabled());
    RunFor(0.9f);
    EXPECT_TRUE(ownLength->IsActiveAndEnabled());
    RunFor(0.15f);
    EXPECT_FALSE(ownLength->IsActiveAndEnabled());
}

TEST_F(FeedbackTest, HapticsStaySwitchedOffAcrossARestart)
{
    Service<HapticService>::Require().SetHapticsEnabled(false);
    Relaunch();
    Haptics::OnPlayed().Subscribe(scope, [] { ADD_FAILURE(); });
    Service<HapticService>::Require().Play(HapticPreset::SoftImpact);
}

TEST_F(FeedbackTest, OnlyThePlayersExecutorIsHookedForSwishes)
{
    Dummy(0, 2);
    EXPECT_THAT(SwishVfxSystem::Instance()->HookedExecutors(), ::testing::ElementsAre(&Executor()));
    Kill(Player());
    EXPECT_TRUE(SwishVfxSystem::Instance()->HookedExecutors().empty());
}

class PreviewTest : public CombosTest {
protected:
    // The strike is a copy, so setting its duration leaves the loaded combo data as it was.
    static Combo::StrikeRef Previewed(float seconds)
    {
        Combo::StrikeRef strike = Content::LoadComboData()->GetByKey(ComboNames::MASTER_3_1)->strikes.back();
        strike.ultimatePreview.duration = seconds;
        return strike;
    }

    static ComboPreviewSystem& Previews() { return Service<ComboPreviewSystem>::Require(); }
    static StrikePreviewHandler& Handler() { return Service<StrikePreviewHandler>::Require(); }
    static MainCamera& Rig() { return Service<MainCamera>::Require(); }
    static std::size_t StageCount() { return Scenes::FindAll<Combat::StrikePreviewPreset>().size(); }
};

TEST_F(PreviewTest, PreviewsPlayInTurnWithTheGamePausedAndEverythingIsPutBack)
{
    EnemyController& enemy = Dummy(0, 3);
    const CameraBlend blend = Rig().brain->defaultBlend;
    const Vec3 home = Rig().originalCamera->Object().Position();
    Combat::RuntimeCombo& combo = MakeCombo({Previewed(0.5f), Jab(), Previewed(1)});
    const float gameTime = Time::Now();
    const float realTime = Time::UnscaledNow();
    Executor().StartCombo(&combo, &enemy);

    // The looks fall at 0.3 s, inside the first preview of 0.5 s, and at 0.9 s, inside the second
    // of 1 s. The combo asked for meanwhile must be dropped, since the first one has to start in
    // the end. The fixture keeps its combos in a list, so the reference to that one survives the
    // additions.
    for (const float wait : {0.3f, 0.6f}) {
        RunFor(wait);
        Executor().StartCombo(&MakeCombo({Jab()}));
        EXPECT_FALSE(Executor().IsActive());
        EXPECT_EQ(Time::Now(), gameTime);
        EXPECT_EQ(Rig().brain->LiveCamera(), Handler().virtualCamera);
        EXPECT_EQ(StageCount(), 1u);
    }
    // Game time stands still, so the wait is measured in real time: 0.5 s and 1 s of preview, with
    // about 0.1 s more for the changes between them. Jab adds nothing.
    ASSERT_TRUE(RunUntil([] { return Executor().IsActive(); }));
    EXPECT_NEAR(Time::UnscaledNow() - realTime, 1.6f, 0.08f);
    EXPECT_EQ(Executor().CurrentCombo(), &combo);
    EXPECT_EQ(Executor().CurrentTarget(), &enemy);
    EXPECT_TRUE(Previews().IsPreviewPlaying());

    Step(4);
    EXPECT_FALSE(Previews().IsPreviewPlaying());
    EXPECT_FALSE(TimeService::IsPaused());
    EXPECT_EQ(StageCount(), 0u);
    EXPECT_EQ(Rig().brain->defaultBlend, blend);
    EXPECT_EQ(Rig().virtualCamera->priority, MainCamera::Priority);
    EXPECT_FALSE(Rig().brain->ignoreTimeScale || CameraImpulses::IgnoreTimeScale());
    EXPECT_LT(Distance(Rig().originalCamera->Object().Position(), home), 1);
}

TEST_F(PreviewTest, AStoppedSequenceCompletesAndDropsItsDelayedEffects)
{
    int completions = 0;
    Previews().PlayComboPreviewSequence(&MakeCombo({Previewed(5)}), [&] { ++completions; });
    // The refused sequence still has its callback called. Adding 10 here and 1 above makes 11 the
    // sum only if each ran exactly once.
    Previews().PlayComboPreviewSequence(&MakeCombo({Previewed(5)}), [&] { completions += 10; });
    EXPECT_TRUE(WasLogged("Preview sequence is already playing"));
    RunFor(0.2f);
    Previews().Stop();
    // Long enough for effects that were still waiting at the stop to appear, if they had not been
    // dropped.
    RunFor(0.6f);
    EXPECT_EQ(completions, 11);
    EXPECT_TRUE(Handler().root->FindAllInChildren<ParticleSystem>(Inactive::Include).empty());

    Previews().PlayComboPreviewSequence(&MakeCombo({Previewed(1)}), {});
    Step(5);
    EXPECT_TRUE(Handler().IsPlaying());
}

TEST_F(PreviewTest, WithoutACameraOrAHandlerTheComboStartsAtOnce)
{
    const auto startsAtOnce = [&] {
        // Ends the combo of the previous call, which would otherwise make the second check pass by
        // itself.
        Executor().Cancel();
        Executor().StartCombo(&MakeCombo({Previewed(1)}));
        return Executor().IsActive() && !TimeService::IsPaused();
    };
    MainCamera& rig = Rig();
    Service<MainCamera>::Set(nullptr);
    EXPECT_TRUE(startsAtOnce());
    Service<MainCamera>::Set(&rig);
    Handler().DestroyNow();
    EXPECT_TRUE(startsAtOnce());
}

TEST_F(PreviewTest, ASingleStrikePreviewZoomsAndHoldsItsStrikeUntilItIsOver)
{
    Combo::StrikeRef strike = Previewed(0.4f);
    strike.ultimatePreview.startFov = 60;
    strike.ultimatePreview.endFov = 40;
    // Far longer than the preview itself. Halfway through the 0.4 s the view must be at 50, midway
    // from 60 to 40, so the zoom has to fit the preview; over 5 s it would still be near 59.
    strike.ultimatePreview.fovSwitchDuration = 5;
    const Combat::Strike* record = Content::LoadStrikeData()->GetByKey(strike.key);
    bool continued = false;
    EXPECT_FALSE(Service<StrikePreviewSystem>::Require().OnStrikeBegin(record, &strike, [&] { continued = true; }));

    RunFor(0.2f);
    EXPECT_TRUE(TimeService::IsPaused());
    EXPECT_NEAR(Handler().virtualCamera->fieldOfView, 50, 2);
    EXPECT_FALSE(continued);
    RunFor(0.25f);
    EXPECT_TRUE(continued);
    EXPECT_FALSE(TimeService::IsPaused());
    EXPECT_EQ(StageCount(), 0u);
}

TEST_F(PreviewTest, AStageThatCannotPlayLeavesTheLastOneStanding)
{
    const Combo::StrikeRef strike = Previewed(5);
    const Combat::Strike* record = Content::LoadStrikeData()->GetByKey(strike.key);
    Handler().Configure(strike.ultimatePreview, record, &strike, true);
    Handler().Play();
    const auto standing = Scenes::FindAll<Combat::StrikePreviewPreset>();
    ASSERT_EQ(standing.size(), 1u);

    const std::pair<Template, const char*> faults[] = {
        {{"Bare", [](SceneObject&) {}}, "Preset Bare has no StrikePreviewPreset"},
        {{"Empty", [](SceneObject& root) { root.Add<Combat::StrikePreviewPreset>(); }}, "Preset Empty doesn't have"}};
    // Each fault is met with a good stage still standing. The comparison fails if that stage was
    // removed, and also if a useless one was left beside it.
    for (const auto& [stage, error] : faults) {
        ExpectError(error);
        Handler().Configure({.preset = stage, .duration = 1, .vfxEffects = {}}, record, &strike, true);
        Handler().Play();
        EXPECT_FALSE(Handler().IsPlaying());
        EXPECT_EQ(Scenes::FindAll<Combat::StrikePreviewPreset>(), standing);
    }
    Handler().Stop(true);
    EXPECT_EQ(StageCount(), 0u);
}

TEST_F(PreviewTest, ASequenceWithoutAStrikePreviewSystemStillStartsItsCombo)
{
    ExpectError("StrikePreviewSystem not found!");
    Service<StrikePreviewSystem>::Require().DestroyNow();
    Executor().StartCombo(&MakeCombo({Previewed(5)}));
    // The preview would take 5 s, so a start within 0.2 s shows that it was passed over.
    EXPECT_TRUE(RunUntil([] { return Executor().IsActive(); }, 0.2f));
    EXPECT_FALSE(TimeService::IsPaused());
}

} // namespace
} // namespace Vardello
