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
/// How large a text stands, of its own size, where a crowd leaves it no room at that size.
constexpr float CrowdedSize = 0.75f;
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

/// Whether a rectangle of pixels lies wholly on the screen.
bool WhollyOnScreen(const Rect& rect)
{
    const Vec2 size(Screen::Size());
    return rect.Min().x >= 0 && rect.Min().y >= 0 && rect.Max().x <= size.x && rect.Max().y <= size.y;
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

/// The shifts off its own place at which a text may start, the nearest first: above the others first, for a newer text
/// rises faster than the older ones about it, and beside them; below only late, where it would soon catch up with them;
/// then farther aside, where a crowd's bars leave no nearer room.
std::array<Vec2, 17> PlacesAbout(const Rect& own)
{
    // In steps of 0.6 of its width across and 1.1 of its height up.
    constexpr std::array<Vec2, 17> steps{{{0, 0},
                                          {0, 1},
                                          {1, 0.5f},
                                          {-1, 0.5f},
                                          {1, 0},
                                          {-1, 0},
                                          {0, 2},
                                          {1, 1.5f},
                                          {-1, 1.5f},
                                          {0, -1},
                                          {0, 3},
                                          {2, 0},
                                          {-2, 0},
                                          {1, -1},
                                          {-1, -1},
                                          {2, 1},
                                          {-2, 1}}};
    const Vec2 step(0.6f * own.width, 1.1f * own.height);
    std::array<Vec2, 17> places;
    std::ranges::transform(steps, places.begin(), [step](Vec2 by) { return by * step; });
    return places;
}

/// How many of PlacesAbout, the nearest, a risen text may slide to when an obstacle comes over it.
constexpr std::size_t SlidingPlaces = 6;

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

bool FloatingNumber::GaveWay() const
{
    return fadeFor == GivingWayFade;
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
    const std::vector<Rect> obstacles = Texts().obstacles ? Texts().obstacles(origin) : std::vector<Rect>();
    std::vector<Rect> texts;
    for (const FloatingNumber* other : Texts().texts)
        if (other != this)
            texts.push_back(other->ScreenRect());
    const Vec2 size(Screen::Size());
    const Rect screen{0, 0, size.x, size.y};
    // How far its rise carries it up the screen: the obstacles stand still, so it keeps off them all the way up, not
    // only where it starts, or it would rise into a bar and fade before it is read.
    const Vec2 risesBy =
        Vec2(camera->WorldToScreenPoint(origin + Axis::Up * rise)) - Vec2(camera->WorldToScreenPoint(origin));
    // Clear of the obstacles along the whole rise, or only where it starts, and of the other texts where it starts.
    struct Clear {
        bool ofTexts, wholeRise;
    };
    const auto freeAt = [&](const Rect& own, Vec2 place, Clear clear) {
        const Rect moved = Moved(own, place);
        const Rect top = Moved(moved, clear.wholeRise ? risesBy : Vec2(0));
        const Rect path = Rect::FromMinMax(glm::min(moved.Min(), top.Min()), glm::max(moved.Max(), top.Max()));
        return (WhollyOnScreen(moved) || !screen.Overlaps(own)) &&
               std::ranges::none_of(obstacles, [&path](const Rect& other) { return Covers(path, other); }) &&
               (!clear.ofTexts ||
                std::ranges::none_of(texts, [&moved](const Rect& other) { return Covers(moved, other); }));
    };
    // A smaller text, as a crowded fight's may be, comes before a worse place. Where none is clear of the obstacles
    // all the way up, it starts clear of them and slides off them as it meets them; where none is clear of the other
    // texts as well, the texts that it comes over give way.
    for (const Clear clear : {Clear{true, true}, Clear{true, false}, Clear{false, true}, Clear{false, false}})
        for (const float shrink : {1.f, CrowdedSize}) {
            const float full = sizeFactor;
            sizeFactor = full * shrink;
            const Rect own = ScreenRect();
            for (const Vec2& place : PlacesAbout(own))
                if (freeAt(own, place, clear)) {
                    offset = ShiftedOnScreen(*camera, origin, place) - origin;
                    Pose();
                    return;
                }
            sizeFactor = full;
        }
}

void FloatingNumber::GiveWay()
{
    // Whichever of two texts moves last in a frame sees them meet: there the older one gives way.
    const Rect own = ScreenRect();
    std::vector<Rect> texts;
    for (FloatingNumber* other : Texts().texts)
        if (other != this) {
            texts.push_back(other->ScreenRect());
            if (Covers(own, texts.back()))
                (other->serial < serial ? *other : *this).FadeAtOnce();
        }
    const Obstacles& obstacles = Texts().obstacles;
    if (!obstacles || GaveWay())
        return;
    const std::vector<Rect> nearer = obstacles(origin);
    const auto clear = [&](const Rect& rect) {
        return std::ranges::none_of(nearer, [&rect](const Rect& obstacle) { return Covers(rect, obstacle); });
    };
    if (clear(own))
        return;
    // A bar that has moved over it since it started: it slides off by a step, if that is clear of the texts too,
    // rather than vanish before it is read.
    const Camera* camera = Camera::Main();
    const std::array<Vec2, 17> places = PlacesAbout(own);
    const auto free = std::find_if(places.begin() + 1, places.begin() + SlidingPlaces, [&](Vec2 place) {
        const Rect moved = Moved(own, place);
        return Rect{0, 0, Vec2(Screen::Size()).x, Vec2(Screen::Size()).y}.Contains(moved.Center()) && clear(moved) &&
               std::ranges::none_of(texts, [&moved](const Rect& other) { return Covers(moved, other); });
    });
    if (!camera || free == places.begin() + SlidingPlaces) {
        FadeAtOnce();
        return;
    }
    offset += ShiftedOnScreen(*camera, Object().Position(), *free) - Object().Position();
    Pose();
}

void FloatingNumber::FadeAtOnce()
{
    // Mostly gone at once, and wholly a moment later: the newer text reads from the first frame.
    if (GaveWay() || Opacity() <= 0.4f)
        return;
    fadeFor = GivingWayFade;
    fadeFrom = age - 0.6f * fadeFor;
    label->SetAlpha(Opacity());
}

} // namespace Vardello::Utils
