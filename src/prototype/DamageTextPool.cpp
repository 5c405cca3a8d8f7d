#include "prototype/DamageTextPool.h"

#include "prototype/DamageText.h"

namespace Vardello::Prototype {

namespace {

struct CurrentPool {
    Ref<DamageTextPool> pool;
};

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
    if (!template_)
        return;
    for (int i = 0; i < std::max(initialSize, 0); ++i) {
        DamageText& text = MakeText();
        text.Object().SetActive(false);
        pool.push_back(text);
    }
}

DamageText& DamageTextPool::MakeText()
{
    SceneObject& object = template_ ? template_.Build(&Object()) : SceneObject::CreateInactive("DamageText", &Object());
    DamageText& text = object.GetOrAdd<DamageText>();
    text.SetPool(*this);
    return text;
}

DamageText* DamageTextPool::Get(Vec3 position)
{
    Ref<DamageText> text;
    while (!text && !pool.empty()) {
        text = pool.front();
        pool.pop_front();
    }
    if (!text)
        text = MakeText();
    text->Object().SetParent(&Object());
    text->Object().SetPosition(position);
    text->Object().SetActive(true);
    return text;
}

void DamageTextPool::Return(DamageText* dt)
{
    if (!dt)
        return;
    dt->Object().SetActive(false);
    dt->Object().SetParent(&Object());
    pool.push_back(*dt);
}

DamageTextPool& DamageTextPool::EnsureInstance(const Template& fallbackTemplate)
{
    if (DamageTextPool* current = Instance())
        return *current;
    SceneObject& object = SceneObject::CreateInactive("DamageTextPool");
    DamageTextPool& created = object.Add<DamageTextPool>();
    created.template_ = fallbackTemplate;
    object.SetActive(true);
    return created;
}

} // namespace Vardello::Prototype
