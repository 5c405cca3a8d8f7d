/*
 * Launches icons in waves and moves each along its own arc until it has faded out. Play starts or
 * schedules the waves, Launch creates one icon with its tween, and Stop ends both.
 */
#include "ui/screens/slot_trainer/IconFountain.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/text/IconUtils.h"

namespace Vardello::UI::SlotTrainer {

void IconFountain::Play(const std::vector<FountainWave>& waves, const std::string& iconKey)
{
    for (const FountainWave& wave : waves) {
        // Wave and key are captured by value, since a delayed burst runs after Play has returned.
        const auto burst = [this, wave, iconKey] {
            for (int i = 0; i < wave.count; ++i)
                Launch(iconKey, wave.power);
        };
        if (wave.delay > 0)
            Tweens::DelayedCall(playing, wave.delay, burst, Clock::Unscaled).LinkTo(*this);
        else
            burst();
    }
}

void IconFountain::Stop()
{
    playing.Reset();
    // The loop ends only because DestroyNow removes the child at once; a deferred Destroy would
    // leave the list as it is.
    while (!Object().Children().empty())
        Object().Children().back()->DestroyNow();
}

void IconFountain::Launch(const std::string& iconKey, float power)
{
    RandomStream& random = CosmeticRandom();
    // A power of 1000 gives -500 to 500 sideways and 300 to 1000 upwards.
    const Vec2 velocity{random.Range(-0.5f, 0.5f) * power, random.Range(0.3f, 1.f) * power};
    const float life = fountainLifetime * random.Range(0.85f, 1.3f);

    RectTransform& rect = RectTransform::Create("FountainIcon", Object());
    rect.SetSizeDelta(Vec2(fountainIconSize));
    rect.Object().SetLocalScale(random.Range(0.7f, 1.15f));
    auto& icon = rect.Object().Add<RawImage>();
    icon.raycastTarget = false;
    RawImageExtensions::ApplyIconByKey(icon, iconKey);

    const auto fly = [&icon, velocity, life, fall = Vec2(0, -fountainGravity)](float age) {
        constexpr float TumblePerUnit = -0.6f;
        // With 1000 upwards and a gravity of 2600, the icon is at 500 - 325 = 175 after half a
        // second.
        const Vec2 position = velocity * age + fall * (age * age / 2);
        icon.Rt().SetAnchoredPosition(position);
        icon.Rt().SetAngle(position.x * TumblePerUnit);
        icon.SetAlpha(1 - age / life);
    };
    // Running from 0 to life within life seconds makes the tweened value the icon's age. This
    // holds only with linear easing.
    Tweens::Float(icon, 0, life, life, fly).SetEase(Ease::Linear).Unscaled().OnComplete([&icon] {
        icon.Object().Destroy();
    });
}

} // namespace Vardello::UI::SlotTrainer
