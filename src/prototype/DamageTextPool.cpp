/*
 * Lends out damage texts and takes them back, with one pool component held in a global slot. Get
 * and Return need the engine pool that OnCreate makes, so EnsureInstance activates a new component
 * before handing it back.
 */
#include "prototype/DamageTextPool.h"

#include "prototype/DamageText.h"

namespace Vardello::Prototype {

namespace {

struct CurrentPool {
    Ref<DamageTextPool> pool;
};

/// What the pool makes when it is given no template.
const Template& BareText()
{
    static const Template bare("DamageText", [](SceneObject& root) { root.Add<DamageText>(); });
    return bare;
}

} // namespace

DamageTextPool* DamageTextPool::Instance()
{
    return Global<CurrentPool>().pool;
}

void DamageTextPool::OnCreate()
{
    Ref<DamageTextPool>& current = Global<CurrentPool>().pool;
    if (current && current != this) {
        Object().Destroy();
        return;
    }
    current = *this;
    pool = Object().Add<ObjectPool::Pool>();
    pool->Init(template_ ? template_ : BareText());
    // Only a given template is prewarmed; bare texts are made as they are asked for.
    if (template_)
        pool->Prewarm(initialSize);
}

DamageText* DamageTextPool::Get(Vec3 position)
{
    SceneObject& object = pool->Get(position, Quat(1, 0, 0, 0), &Object());
    // A template without a DamageText gets one here, and a reused text keeps its own.
    DamageText& text = object.GetOrAdd<DamageText>();
    text.SetPool(*this);
    return &text;
}

void DamageTextPool::Return(DamageText* dt)
{
    if (dt)
        pool->Return(&dt->Object(), true);
}

DamageTextPool& DamageTextPool::EnsureInstance(const Template& fallbackTemplate)
{
    if (DamageTextPool* current = Instance())
        return *current;
    // Inactive at first, so that template_ is set before OnCreate reads it.
    SceneObject& object = SceneObject::CreateInactive("DamageTextPool");
    DamageTextPool& created = object.Add<DamageTextPool>();
    created.template_ = fallbackTemplate;
    object.SetActive(true);
    return created;
}

} // namespace Vardello::Prototype
