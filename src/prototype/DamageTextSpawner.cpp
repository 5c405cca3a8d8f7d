/*
 * Turns a damage amount or a message into a pooled text at its starting point. Both calls go
 * through Place, which makes a pool when there is none, and then fill the text in.
 */
#include "prototype/DamageTextSpawner.h"

#include "engine/ui/Text.h"
#include "prototype/DamageText.h"
#include "prototype/DamageTextPool.h"

namespace Vardello::Prototype::DamageTextSpawner {

namespace {

DamageText* Place(Vec3 origin, const SceneObject* anchor)
{
    const Vec3 start = anchor ? anchor->Position() : origin + Vec3(0, 1.8f, 0);
    DamageTextPool* pool = DamageTextPool::Instance();
    return (pool ? *pool : DamageTextPool::EnsureInstance()).Get(start);
}

} // namespace

void FlyOffDamage(Vec3 origin, float amount, const SceneObject* anchor)
{
    if (DamageText* text = Place(origin, anchor))
        text->Initialize(amount, Color{1, 0, 0, 1});
}

void FlyOffMessage(Vec3 origin, std::string message, std::optional<Color> color, const SceneObject* anchor,
                   bool allowWrap)
{
    DamageText* text = Place(origin, anchor);
    if (!text)
        return;
    text->InitializeMessage(std::move(message), color);
    // The format is changed after InitializeMessage and at every call, since a reused text may
    // still carry the wrapping of an earlier message.
    TextFormat format = text->label->Format();
    format.wrap = allowWrap;
    text->label->SetFormat(format);
}

} // namespace Vardello::Prototype::DamageTextSpawner
