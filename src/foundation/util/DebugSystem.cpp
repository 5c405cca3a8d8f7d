/*
 * Shows developer text in labels that follow scene objects. Show finds or makes the owner's entry
 * in a global list and stamps it with the time; Tick then walks the list to move, hide or destroy
 * the labels. DebugSystemRunner supplies the canvas and drives Tick, and without a canvas no label
 * can be made.
 */
#include "foundation/util/DebugSystem.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vardello {

namespace {

constexpr Vec2 LabelSize{180, 28};

struct Entry {
    // Tick asks this whether the owner still lives, without having to reach the owner itself.
    Life owner;
    Ref<DebugLabel> label;
    Ref<SceneObject> follow;
    Vec2 screenOffset{0, 80};
    float lastShown = 0;
};

struct Labels {
    Ref<Canvas> canvas;
    std::vector<Entry> entries;
};

DebugLabel& CreateLabel(Canvas& canvas)
{
    RectTransform& rect = RectTransform::Create("DebugLabel", canvas.Object());
    rect.SetSizeDelta(LabelSize);
    return rect.Object().Add<DebugLabel>();
}

/// The owner's entry, with a label that exists; null when there is no canvas to make one on.
Entry* EntryOf(const Tracked& owner)
{
    auto& [canvas, entries] = Global<Labels>();
    // An entry whose label has been destroyed is passed over and a new one made; the next Tick
    // removes the old.
    for (Entry& entry : entries)
        if (entry.owner == owner.GetLife() && entry.label)
            return &entry;
    if (!canvas)
        return nullptr;
    // The pointer to this entry holds only until the list next grows or is erased from, so it must
    // not be kept.
    Entry& entry = entries.emplace_back();
    entry.owner = owner.GetLife();
    entry.label = CreateLabel(*canvas);
    return &entry;
}

void Follow(const Entry& entry, const Camera& camera)
{
    RectTransform& rect = entry.label->Object().Get<RectTransform>();
    const Vec3 screenPoint = camera.WorldToScreenPoint(entry.follow->Position());
    // The offset is added after the conversion to the parent's space, which is why it counts in
    // canvas units and not in pixels.
    rect.SetAnchoredPosition(rect.Parent()->ScreenToLocal(Vec2(screenPoint)) + entry.screenOffset);
}

} // namespace

void DebugSystem::SetCanvas(Canvas* canvas)
{
    Global<Labels>().canvas = canvas;
}

void DebugSystem::Show(const Tracked* owner, SceneObject* follow, std::string text, std::optional<Vec2> screenOffset)
{
    Entry* entry = owner && follow ? EntryOf(*owner) : nullptr;
    if (!entry)
        return;
    entry->follow = follow;
    // Without a new offset the entry keeps its last one, at first 80 units up.
    entry->screenOffset = screenOffset.value_or(entry->screenOffset);
    entry->lastShown = Time::Now();
    // Tick may have hidden the label since it was last shown.
    entry->label->Object().SetActive(true);
    entry->label->SetText(std::move(text));
}

void DebugSystem::Tick()
{
    std::vector<Entry>& entries = Global<Labels>().entries;
    const Camera* camera = Camera::Main();
    for (const Entry& entry : entries) {
        if (!entry.label)
            continue;
        // This has to come before Follow, which reads the followed object's position. Destroying
        // at once leaves the label reference empty, which the erasure after the loop relies on.
        if (!entry.follow || !entry.owner.IsAlive())
            entry.label->Object().DestroyNow();
        else if (Time::Now() - entry.lastShown > HIDE_DELAY)
            entry.label->Object().SetActive(false);
        else if (camera)
            Follow(entry, *camera);
    }
    // Erasing waits until the loop is over, since it would upset the iteration. Hidden labels keep
    // their entries and are used again by Show.
    std::erase_if(entries, [](const Entry& entry) { return !entry.label; });
}

void DebugLabel::SetText(std::string value)
{
    if (text)
        text->SetText(value);
}

void DebugLabel::OnCreate()
{
    Object().GetOrAdd<RectTransform>();
    Image& box = Object().GetOrAdd<Image>();
    box.SetColor(Colors::Black.WithAlpha(0.55f));
    // The box must not catch pointer input meant for what lies under it.
    box.raycastTarget = false;
    if (text)
        return;
    RectTransform& rect = RectTransform::Create("Text", Object());
    rect.Stretch();
    text = rect.Object().Add<Text>("", TextFormat{.size = 18, .alignment = Align::MiddleCenter});
}

void DebugSystemRunner::OnCreate()
{
    // With no canvas assigned, one that was set earlier stays in place.
    if (targetCanvas)
        DebugSystem::SetCanvas(targetCanvas);
}

} // namespace Vardello
