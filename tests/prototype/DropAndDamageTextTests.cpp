/*
 * Covers two separate prototypes: the stream that decides by chance whether a kill drops energy,
 * and the floating damage texts that are lent out by a pool. Chances are tested by counting over
 * many tries with a tolerance. Texts are followed through their life: the spawner takes one from
 * the pool, time is stepped forward, and the text switches itself off and becomes idle again. Each
 * text exists as a world object and as a label under an overlay, and both have to be checked.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "prototype/DamageText.h"
#include "prototype/DamageTextPool.h"
#include "prototype/DamageTextSpawner.h"
#include "prototype/DropSystem.h"
#include "support/EngineTest.h"

namespace Vardello::Prototype {
namespace {

class DropTest : public Testing::EngineTest {};

TEST_F(DropTest, TheChanceFollowsHitPointsAndRecentDamage)
{
    DropEnergyStream stream;
    stream.Init();
    stream.TestDrop(10, 5);
    // Only this kill counts, so its 10 hit points are divided by 180.
    EXPECT_FLOAT_EQ(stream.currentDPS, 10.f / 180) << "the first kill forgets everything";

    // At or below the target damage rate, an enemy of 100 hit points or more always drops.
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(stream.TestDrop(100, 1000.f * static_cast<float>(i + 1)));

    // A new Init keeps the fifty kills above from influencing the count that follows.
    stream.Init();
    int drops = 0;
    for (int i = 0; i < 4000; ++i)
        drops += stream.TestDrop(10, 100000.f * static_cast<float>(i + 1)) ? 1 : 0;
    // A tenth of 100 hit points gives a tenth of the chance. Over 4000 tries the standard
    // deviation is about 0.005, so a tolerance of 0.02 leaves about four of them.
    EXPECT_NEAR(drops / 4000.f, 0.1f, 0.02f);
}

TEST_F(DropTest, TheSelfTestSettlesAtOneDropInEighteen)
{
    DropSystem& system = SceneObject::Create("Drops").Add<DropSystem>();
    EXPECT_EQ(Service<DropSystem>::Get(), &system);
    std::string logged;
    // Each message overwrites the one before, so after the run the string holds the last line
    // logged.
    Log::OnMessage().Subscribe(scope, [&logged](Log::Level, std::string_view line) { logged = line; });
    system.Test();
    EXPECT_NEAR(system.energyStream.currentDPS, 32.4f, 0.01f);
    // Reads the number at the start of that line and throws if the line does not begin with one.
    const int drops = std::stoi(logged);
    EXPECT_NEAR(drops, 1026, 120) << logged;
}

class DamageTextTest : public Testing::EngineTest {
protected:
    DamageTextTest()
    {
        SceneObject& eye = SceneObject::Create("Camera");
        eye.Add<Camera>();
        eye.SetPosition({0, 1, -10});
    }
};

TEST_F(DamageTextTest, ANumberRisesShrinksFadesAndGoesBackToItsPool)
{
    DamageTextSpawner::FlyOffDamage({2, 0, 0}, 1234.4f);
    // The spawner makes the pool on first use, so it is looked up only after the call.
    DamageTextPool* pool = DamageTextPool::Instance();
    ASSERT_TRUE(pool);
    DamageText* text = pool->Object().FindInChildren<DamageText>();
    ASSERT_TRUE(text && text->label);
    EXPECT_EQ(text->Object().Name(), "DamageText") << "a pool without a template makes bare texts";
    // A damage number starts 1.8 above the given position; the message in the next test starts
    // exactly at its anchor.
    EXPECT_EQ(text->worldPos, Vec3(2, 1.8f, 0));
    EXPECT_EQ(text->label->GetText(), "1K");
    EXPECT_EQ(text->label->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(text->label->Object().Parent()->Name(), "DamageTextOverlay");

    RunFor(0.4f);
    EXPECT_NEAR(text->worldPos.y, 1.8f + 0.6f, 0.05f);
    EXPECT_NEAR(text->label->Object().LocalScale().x, 0.95f, 0.01f);
    EXPECT_NEAR(text->label->Alpha(), 0.5f, 0.05f);
    // Half faded after 0.4 seconds, the text has ended by 0.85.
    RunFor(0.45f);
    EXPECT_FALSE(text->Object().IsActiveSelf());
    // The label hangs under the overlay and not under the text, so switching off the text alone
    // would leave it on screen.
    EXPECT_FALSE(text->label->Object().IsActiveSelf());
    ASSERT_EQ(pool->pool->IdleCount(), 1);
}

TEST_F(DamageTextTest, AMessageStartsAtItsAnchorAndAZeroLifeEndsAtOnce)
{
    SceneObject& anchor = SceneObject::Create("Anchor");
    anchor.SetPosition({1, 2, 3});
    // The position passed is empty; the anchor's place is used in its stead.
    DamageTextSpawner::FlyOffMessage({}, "Промах", Colors::White, &anchor, true);
    DamageText* text = DamageTextPool::Instance()->Object().FindInChildren<DamageText>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->worldPos, Vec3(1, 2, 3));
    EXPECT_EQ(text->label->GetText(), "Промах");
    EXPECT_TRUE(text->label->Format().wrap);
    EXPECT_EQ(text->label->Rt().Size(), Vec2(240, 140));

    text->lifeTime = 0;
    Step();
    EXPECT_FALSE(text->Object().IsActiveSelf());
}

TEST_F(DamageTextTest, ATemplatePrewarmsThePoolAndAFinishedTextIsTheNextOneHandedOut)
{
    DamageTextPool& pool =
        DamageTextPool::EnsureInstance(Template("Numbers", [](SceneObject& root) { root.Add<DamageText>(); }));
    EXPECT_EQ(pool.pool->IdleCount(), 16);
    DamageTextSpawner::FlyOffDamage({}, 5);
    ASSERT_EQ(pool.pool->IdleCount(), 15);
    const auto& texts = pool.Object().Children();
    const auto shown = std::ranges::find_if(texts, &SceneObject::IsActiveSelf);
    ASSERT_NE(shown, texts.end());
    // Keeps hold of this one object, so that the check after the second call can tell reuse from
    // another idle text.
    const Ref<SceneObject> finished = *shown;
    RunFor(0.9f);
    ASSERT_EQ(pool.pool->IdleCount(), 16);
    ASSERT_FALSE(finished->IsActiveSelf());
    // With sixteen texts idle, the same one comes back only because the pool hands out the last
    // returned first.
    DamageTextSpawner::FlyOffDamage({}, 6);
    EXPECT_TRUE(finished->IsActiveSelf()) << "the text given back last is reused";
    EXPECT_EQ(pool.pool->Count(), 16) << "and none is made";
}

TEST_F(DamageTextTest, ASecondPoolRemovesItself)
{
    DamageTextPool& first = DamageTextPool::EnsureInstance();
    const Ref<SceneObject> second = SceneObject::Create("AnotherPool");
    second->Add<DamageTextPool>();
    Step();
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    EXPECT_FALSE(second);
    EXPECT_EQ(DamageTextPool::Instance(), &first);
}

} // namespace
} // namespace Vardello::Prototype
