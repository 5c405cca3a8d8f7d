#include "foundation/util/FloatingNumber.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/services/SceneObjectPool.h"
#include "foundation/ui/ScreenLabelBoard.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace Vardello::Utils {

namespace {

/// The shares of its life in which it has popped to full size, and begins to fade.
constexpr float PoppedAt = 0.2f;
constexpr float FadesFrom = 0.65f;
/// How quickly a text that another has come over fades out, in seconds.
constexpr float GivingWayFade = 0.08f;
/// The share of the smaller of two texts that may lie under the other before one of them moves or fades: less than a
/// player notices, and less than two texts rising at their own speeds come to overlap by in a frame.
constexpr float LittleOverlap = 0.05f;

/// The texts that show now, the oldest first, and what they keep clear of.
struct Shown {
    std::vector<FloatingNumber*> texts;
    FloatingNumber::Obstacles obstacles;
    std::uint64_t spawned = 0;
};

Shown& Texts()
{
    return Global<Shown, FloatingNumber>();
}

float Area(const Rect& rect)
{
    return rect.width * rect.height;
}

/// Whether the rectangles overlap by more than a little of the smaller.
bool Covers(const Rect& a, const Rect& b)
{
    const Vec2 overlap = glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min()), Vec2(0));
    return overlap.x * overlap.y > LittleOverlap * std::min(Area(a), Area(b));
}

Rect Moved(const Rect& rect, Vec2 by)
{
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

/// The world point at the depth of the point that shows so many pixels from it.
Vec3 ShiftedOnScreen(const Camera& camera, Vec3 point, Vec2 pixels)
{
    const Vec3 viewport = camera.WorldToViewportPoint(point);
    const Vec2 size(Screen::Size());
    const Ray ray = camera.ViewportPointToRay(Vec2(viewport) + pixels / size);
    const Vec3 forward = camera.Object().Forward();
    const float depth = glm::dot(point - ray.origin, forward);
    const float along = glm::dot(ray.direction, forward);
    return along > 0 ? ray.PointAt(depth / along) : point;
}

FloatingNumber& BuildFloatingNumber(SceneObject& root)
{
    root.Add<RectTransform>();
    root.Add<Canvas>(CanvasMode::World).receivesPointers = false;
    const TextFormat format{.size = 72, .bold = true, .outline = 0.12f, .shadow = 0.06f};
    auto& number = root.Add<FloatingNumber>();
    number.label = RectTransform::Create("Label", root).Object().Add<Text>("", format);
    return number;
}

} // namespace

Template FloatingNumber::DefaultTemplate()
{
    return {"FloatingNumber", [](SceneObject& root) { BuildFloatingNumber(root); }};
}

Template FloatingNumber::BoardTemplate()
{
    return {"FloatingNumber", [](SceneObject& root) { BuildFloatingNumber(root).takesBoardTurn = true; }};
}

FloatingNumber& FloatingNumber::Spawn(const Template& source, Vec3 position, std::string_view text, Color color,
                                      float sizeFactor)
{
    auto& number = SceneObjectPool::Instantiate(source, position, {}).Get<FloatingNumber>();
    number.origin = position;
    number.offset = Vec3(0);
    number.age = 0;
    number.sizeFactor = sizeFactor;
    number.fadeFrom = FadesFrom * number.lifetime;
    number.fadeFor = number.lifetime - number.fadeFrom;
    number.label->SetText(text);
    number.label->SetColor(color);
    Shown& shown = Texts();
    std::erase(shown.texts, &number);
    number.serial = ++shown.spawned;
    number.Pose();
    number.Stagger();
    shown.texts.push_back(&number);
    return number;
}

void FloatingNumber::KeepClearOf(Obstacles obstacles)
{
    Texts().obstacles = std::move(obstacles);
}

Rect FloatingNumber::ScreenRect() const
{
    const Camera* camera = Camera::Main();
    if (!camera || !label)
        return {};
    const float full = sizeFactor * scale;
    const Vec2 half =
        0.5f * full * Vec2(label->PreferredSize(RectAxis::Horizontal), label->PreferredSize(RectAxis::Vertical));
    const Vec3 middle = label->Object().Position();
    std::array<Vec3, 4> corners;
    std::ranges::transform(
        std::array{Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}, corners.begin(), [&](Vec2 corner) {
            return middle + Object().Right() * (corner.x * half.x) + Object().Up() * (corner.y * half.y);
        });
    return camera->ScreenRectOf(corners);
}

const std::vector<FloatingNumber*>& FloatingNumber::Showing()
{
    return Texts().texts;
}

float FloatingNumber::Opacity() const
{
    return 1 - std::clamp((age - fadeFrom) / std::max(fadeFor, 1e-4f), 0.f, 1.f);
}

void FloatingNumber::OnAfterCamera()
{
    age += Time::Delta();
    if (age < fadeFrom + fadeFor) {
        Pose();
        GiveWay();
    } else {
        SceneObjectPool::Destroy(Object());
    }
}

void FloatingNumber::OnEnable()
{
    if (takesBoardTurn)
        OnScreenLabelTurn(LabelTurn::Texts).Subscribe(WhileEnabled(), [this](LabelSpreader& board) {
            TakeBoardTurn(board);
        });
}

void FloatingNumber::TakeBoardTurn(LabelSpreader& board)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Rect own = ScreenRect();
    const Vec2 shift = board.Place(own.Center(), own.Size() / 2.f);
    if (shift == Vec2(0))
        return;
    // It rises from the new start for the rest of its life, as it would had it been staggered there.
    offset += ShiftedOnScreen(*camera, Object().Position(), shift) - Object().Position();
    Pose();
}

void FloatingNumber::OnDisable()
{
    std::erase(Texts().texts, this);
}

void FloatingNumber::Pose()
{
    const float progress = age / lifetime;
    const Camera* camera = Camera::Main();
    Object().SetPositionAndRotation(origin + offset + Axis::Up * (rise * Evaluate(Ease::OutCubic, progress)),
                                    camera ? camera->Object().Rotation() : Quat());
    Object().SetLocalScale(sizeFactor * scale * LerpUnclamped(0.4f, 1.f, Evaluate(Ease::OutBack, progress / PoppedAt)));
    label->SetAlpha(Opacity());
}

void FloatingNumber::Stagger()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Rect own = ScreenRect();
    const std::vector<Rect> obstacles = Texts().obstacles ? Texts().obstacles(origin) : std::vector<Rect>();
    std::vector<Rect> taken = obstacles;
    for (const FloatingNumber* other : Texts().texts)
        if (other != this)
            taken.push_back(other->ScreenRect());
    // Above the others first, for a newer text rises faster than the older ones about it, and beside them; below
    // only last, where it would soon catch up with them.
    const float across = 0.6f * own.width, up = 1.1f * own.height;
    const std::array<Vec2, 11> places{
        Vec2(0, 0),       Vec2(0, up),     Vec2(across, 0.5f * up), Vec2(-across, 0.5f * up), Vec2(across, 0),
        Vec2(-across, 0), Vec2(0, 2 * up), Vec2(across, 1.5f * up), Vec2(-across, 1.5f * up), Vec2(0, -up),
        Vec2(0, 3 * up)};
    const Vec2 size(Screen::Size());
    const Rect screen{0, 0, size.x, size.y};
    const auto freeOf = [&](const std::vector<Rect>& others) -> std::optional<Vec2> {
        for (const Vec2& place : places) {
            const Rect moved = Moved(own, place);
            const bool onScreen =
                moved.Min().x >= 0 && moved.Min().y >= 0 && moved.Max().x <= size.x && moved.Max().y <= size.y;
            if ((onScreen || !screen.Overlaps(own)) &&
                std::ranges::none_of(others, [&moved](const Rect& other) { return Covers(moved, other); }))
                return place;
        }
        return std::nullopt;
    };
    // Where no place is clear of the other texts as well, the texts that it comes over give way.
    std::optional<Vec2> place = freeOf(taken);
    if (!place)
        place = freeOf(obstacles);
    if (place) {
        offset = ShiftedOnScreen(*camera, origin, *place) - origin;
        Pose();
    }
}

void FloatingNumber::GiveWay()
{
    // Whichever of two texts moves last in a frame sees them meet: there the older one gives way.
    const Rect own = ScreenRect();
    for (FloatingNumber* other : Texts().texts)
        if (other != this && Covers(own, other->ScreenRect()))
            (other->serial < serial ? *other : *this).FadeAtOnce();
    if (const Obstacles& obstacles = Texts().obstacles) {
        const std::vector<Rect> nearer = obstacles(origin);
        if (std::ranges::any_of(nearer, [&own](const Rect& obstacle) { return Covers(own, obstacle); }))
            FadeAtOnce();
    }
}

void FloatingNumber::FadeAtOnce()
{
    // Mostly gone at once, and wholly a moment later: the newer text reads from the first frame.
    if (fadeFor == GivingWayFade || Opacity() <= 0.4f)
        return;
    fadeFor = GivingWayFade;
    fadeFrom = age - 0.6f * fadeFor;
    label->SetAlpha(Opacity());
}

} // namespace Vardello::Utils
