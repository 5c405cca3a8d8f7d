#include "foundation/util/FloatingNumber.h"

#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/services/SceneObjectPool.h"

namespace Vardello::Utils {

namespace {

/// The shares of its life in which it has popped to full size, and begins to fade.
constexpr float PoppedAt = 0.2f;
constexpr float FadesFrom = 0.65f;

} // namespace

Template FloatingNumber::DefaultTemplate()
{
    return {"FloatingNumber", [](SceneObject& root) {
                root.Add<RectTransform>();
                root.Add<Canvas>(CanvasMode::World).receivesPointers = false;
                const TextFormat format{.size = 72, .bold = true, .outline = 0.12f, .shadow = 0.06f};
                root.Add<FloatingNumber>().label = RectTransform::Create("Label", root).Object().Add<Text>("", format);
            }};
}

FloatingNumber& FloatingNumber::Spawn(const Template& source, Vec3 position, std::string_view text, Color color,
                                      float sizeFactor)
{
    auto& number = SceneObjectPool::Instantiate(source, position, {}).Get<FloatingNumber>();
    number.origin = position;
    number.age = 0;
    number.sizeFactor = sizeFactor;
    number.label->SetText(text);
    number.label->SetColor(color);
    number.Pose();
    return number;
}

void FloatingNumber::OnAfterCamera()
{
    age += Time::Delta();
    if (age < lifetime)
        Pose();
    else
        SceneObjectPool::Destroy(Object());
}

void FloatingNumber::Pose()
{
    const float progress = age / lifetime;
    const Camera* camera = Camera::Main();
    Object().SetPositionAndRotation(origin + Axis::Up * (rise * Evaluate(Ease::OutCubic, progress)),
                                    camera ? camera->Object().Rotation() : Quat());
    Object().SetLocalScale(sizeFactor * scale * LerpUnclamped(0.4f, 1.f, Evaluate(Ease::OutBack, progress / PoppedAt)));
    label->SetAlpha(1 - InverseLerp(FadesFrom, 1, progress));
}

} // namespace Vardello::Utils
