/*
 * Finds the faults in a window's layout and describes each in a line of text. LayoutFaults settles
 * the layout and walks the tree from the window down, with masks narrowing the clip rectangle on
 * the way. Check holds each drawn element against the safe area and its text against its own
 * rectangle, and collects the buttons it meets. CheckButtons compares those in pairs, so it has to
 * run after the walk.
 */
#include "support/ScreenFit.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Testing {

namespace {

using namespace Engine;

/// Rounding of layout and glyph metrics, in pixels.
constexpr float Slack = 1.5f;

// Rectangles that only touch have nothing in common: for spans of 0 to 10 and 10 to 20, both min
// and max are 10, which gives no value.
std::optional<Rect> Intersection(const Rect& one, const Rect& other)
{
    const Vec2 min = glm::max(one.Min(), other.Min());
    const Vec2 max = glm::min(one.Max(), other.Max());
    if (min.x >= max.x || min.y >= max.y)
        return std::nullopt;
    return Rect::FromMinMax(min, max);
}

// The part may stick out by up to Slack, 1.5 pixels, on each side and still count as held.
bool Holds(const Rect& area, const Rect& part)
{
    return part.x >= area.x - Slack && part.y >= area.y - Slack && part.Max().x <= area.Max().x + Slack &&
           part.Max().y <= area.Max().y + Slack;
}

/// A control drawn as a circle, whose neighbours may come into the corners of its rectangle.
bool IsRound(const SceneObject& control)
{
    // A box counts as round when its corner radius is at least half its shorter side: 80 x 80 with
    // a radius of 40 does, with 30 it does not. A control without an image, or whose sprite is no
    // Box, is not round.
    const auto* image = control.Find<Image>();
    const auto* box = image ? image->GetSprite().As<Box>() : nullptr;
    const Vec2 size = image ? image->Rt().LocalRect().Size() : Vec2();
    return box && box->radius >= std::min(size.x, size.y) / 2;
}

/// Whether two controls cover a part of each other.
bool Collide(const SceneObject& one, const Rect& oneArea, const SceneObject& other, const Rect& otherArea)
{
    if (IsRound(one) && IsRound(other)) {
        // The sum of the two radii. Two circles 80 pixels wide reach 80, so they collide with
        // their centres 78 apart, below 78.5, but not at 79.
        const float reach = (std::min(oneArea.width, oneArea.height) + std::min(otherArea.width, otherArea.height)) / 2;
        return glm::distance(oneArea.Center(), otherArea.Center()) < reach - Slack;
    }
    // The common part must exceed the slack in both directions, so neighbours that overlap by one
    // pixel along a side pass.
    const auto common = Intersection(oneArea, otherArea);
    return common && common->width > Slack && common->height > Slack;
}

std::string Describe(const Rect& rect)
{
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", rect.x, rect.y, rect.Max().x, rect.Max().y);
}

class FaultFinder {
public:
    explicit FaultFinder(const FitRules& rules) : rules(rules) {}

    std::vector<std::string> faults;

    void Walk(const SceneObject& object, std::optional<Rect> clip)
    {
        // A group's alpha covers everything beneath it, so at 0 the whole branch is left out.
        if (const auto* group = object.Find<CanvasGroup>(); group && group->Alpha() <= 0)
            return;
        if (const auto* rect = object.Find<RectTransform>())
            Check(object, *rect, clip);
        // Applied after the object's own check, so a mask's element is judged by the clip from
        // above and only its children by the narrower one. The clip is passed by value, which
        // leaves siblings unaffected. When nothing remains of it, no child can show.
        if (const auto* mask = object.Find<Mask>()) {
            const Rect area = mask->Rt().ScreenRect();
            clip = clip ? Intersection(*clip, area) : area;
            if (!clip)
                return;
        }
        // The child's own flag is enough: LayoutFaults has checked the window's ancestors, and the
        // walk never enters an inactive object.
        for (const SceneObject* child : object.Children())
            if (child->IsActiveSelf())
                Walk(*child, clip);
    }

    /// Buttons that overlap and are not one within the other.
    void CheckButtons()
    {
        for (std::size_t one = 0; one < buttons.size(); ++one)
            for (std::size_t other = one + 1; other < buttons.size(); ++other) {
                const auto& [a, aArea] = buttons[one];
                const auto& [b, bArea] = buttons[other];
                if (Collide(*a, aArea, *b, bArea) && !a->IsInside(*b) && !b->IsInside(*a))
                    faults.push_back(a->Path() + " lies over " + b->Path());
            }
    }

private:
    void Check(const SceneObject& object, const RectTransform& rect, const std::optional<Rect>& clip)
    {
        const auto* graphic = object.Find<Graphic>();
        const bool isButton = object.Find<Button>() != nullptr;
        // A button goes on even without a visible graphic, so that its area is still compared with
        // the other buttons.
        if ((!graphic || graphic->Alpha() <= 0) && !isButton)
            return;
        const Rect whole = rect.ScreenRect();
        // A shade over the whole screen, behind a window, is meant to reach past the safe area.
        if (Holds(whole, Rect::FromMinMax({}, Screen::Size())))
            return;
        const std::optional<Rect> shown = clip ? Intersection(*clip, whole) : whole;
        if (!shown)
            return;
        const Canvas* canvas = Canvas::RootOf(object);
        // The margin is scaled from canvas units to screen pixels: 20 units at a scale factor of
        // 1.5 keep 30 pixels free. Without a canvas it is taken as pixels.
        const float margin = rules.margin * (canvas ? canvas->ScaleFactor() : 1);
        const Rect safe = Screen::SafeArea();
        const Rect kept = Rect::FromMinMax(safe.Min() + margin, safe.Max() - margin);
        // What lies outside is told once, at the outermost element.
        const bool withinOneTold = outside && object.IsInside(*outside);
        if (!Holds(kept, *shown) && !withinOneTold &&
            std::ranges::find(rules.mayBleed, object.Name()) == rules.mayBleed.end()) {
            // Remembering the latest told element is enough, because the walk finishes all its
            // descendants before it moves on to anything else.
            outside = &object;
            faults.push_back(fmt::format("{} at {} {} the safe area {}", object.Path(), Describe(*shown),
                                         margin > 0 ? fmt::format("comes within {:.0f} px of", margin) : "leaves",
                                         Describe(safe)));
        }
        // Only the part within the clip is kept, so a button scrolled out behind a mask cannot
        // collide with one outside it.
        if (isButton)
            buttons.emplace_back(&object, *shown);
        if (const auto* text = object.Find<Text>(); text && !text->GetText().empty()) {
            // In the canvas's units, as the local rectangle is. The space between lines may reach past the last.
            const TextLayout& lines = text->Lines();
            const float leading = text->FontSize() * lines.scale * (text->Format().lineHeight - 1);
            const Vec2 room = rect.LocalRect().Size();
            if (lines.size.x > room.x + Slack || lines.size.y - std::max(leading, 0.f) > room.y + Slack)
                faults.push_back(fmt::format("{} '{}' needs {:.0f} x {:.0f} in {:.0f} x {:.0f}", object.Path(),
                                             text->GetText(), lines.size.x, lines.size.y, room.x, room.y));
        }
    }

    // Held by reference, so the rules must outlive the finder.
    const FitRules& rules;
    const SceneObject* outside = nullptr;
    std::vector<std::pair<const SceneObject*, Rect>> buttons;
};

} // namespace

std::vector<std::string> LayoutFaults(const SceneObject& window, const FitRules& rules)
{
    // Pending layout work is done first, since the walk reads rectangles and text lines as they
    // stand.
    Layout::Flush();
    FaultFinder finder(rules);
    // A window that is not shown has no faults, as nothing is walked and no buttons are collected.
    if (window.IsActiveInHierarchy())
        finder.Walk(window, std::nullopt);
    finder.CheckButtons();
    return finder.faults;
}

} // namespace Testing
