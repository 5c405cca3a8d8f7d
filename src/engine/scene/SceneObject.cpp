/*
 * Maintains the tree of scene objects: its links, the activity passed down it, and searches
 * through it. Whether an object is active in the hierarchy follows from its own flag and its
 * parent's state; SetActive and SetParent both work this out again through RefreshActivity.
 * Objects without a parent are siblings in the graph's list of roots, which lets linking and
 * reordering treat them like children. Creation and destruction are left to SceneGraph.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

// Lists parents before children. The starting object is taken whether active or not, while a child
// that is switched off hides its whole branch unless inactive ones are included.
void CollectComponents(const SceneObject& object, Inactive inactive, std::vector<Component*>& found)
{
    for (const auto& component : object.Components())
        found.push_back(component.get());
    for (const SceneObject* child : object.Children())
        if (child->IsActiveSelf() || inactive == Inactive::Include)
            CollectComponents(*child, inactive, found);
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    SceneObject& object = CreateInactive(std::move(name), parent);
    object.SetActive(true);
    return object;
}

SceneObject& SceneObject::CreateInactive(std::string name, SceneObject* parent)
{
    return SceneGraph::Instance().Create(std::move(name), parent);
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition)
{
    SceneObject& child = Create(std::move(childName), this);
    child.SetLocalPosition(localPosition);
    return child;
}

void SceneObject::Destroy(float delay)
{
    SceneGraph::Instance().DestroyLater(*this, delay);
}

void SceneObject::DestroyNow()
{
    SceneGraph::Instance().DestroyNow(*this);
}

std::string SceneObject::Path() const
{
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayerWithChildren(int value)
{
    layer = value;
    for (SceneObject* child : children)
        child->SetLayerWithChildren(value);
}

void SceneObject::SetActive(bool active)
{
    if (dying || std::exchange(activeSelf, active) == active)
        return;
    RefreshActivity();
    if (parent)
        parent->NotifyChildrenChanged();
}

void SceneObject::RefreshActivity()
{
    // Every flag is settled before the first callback, which may look anywhere in the tree or change it.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // A callback may destroy a component further on in the list; its memory is still there, and
    // Refresh sees that it is dying.
    for (Component* component : affected)
        component->Refresh();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected)
{
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // An unchanged result ends the descent, since nothing below can have changed either: switching
    // on a parent leaves a switched-off child and its branch untouched.
    if (std::exchange(activeInHierarchy, active) == active)
        return;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (SceneObject* child : children)
        child->PropagateActivity(affected);
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep)
{
    if (dying || newParent == parent)
        return;
    // IsInside also holds for the object itself, so this rules out every loop in the tree.
    if (newParent && newParent->IsInside(*this))
        throw std::invalid_argument("cannot move " + Path() + " inside itself");

    // Read before unlinking, because the world pose depends on the parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    Vec3 scale = WorldScale();
    SceneObject* oldParent = parent;
    Unlink();
    Link(newParent);
    if (keep == Keep::WorldPose) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis on which the
        // parent is 0 cannot be divided and keeps its local scale.
        for (int axis = 0; axis < 3; ++axis)
            scale[axis] = parentScale[axis] != 0 ? scale[axis] / parentScale[axis] : LocalScale()[axis];
        SetPositionAndRotation(position, rotation);
        SetLocalScale(scale);
    }

    // The new parent may differ in activity from the old one, so components are enabled or
    // disabled here, before they hear of the move.
    RefreshActivity();
    for (Component* component : ComponentsInTree(Inactive::Include))
        if (component->created && !component->dying)
            SceneGraph::Call(*component, &Component::OnParentChanged);
    // The new parent was already told by Link.
    if (oldParent)
        oldParent->NotifyChildrenChanged();
}

void SceneObject::Link(SceneObject* newParent)
{
    parent = newParent;
    // Siblings goes by the parent, so the parent must be set first; Unlink clears it last for the
    // same reason.
    Siblings().push_back(this);
    InvalidateWorld();
    if (!parent)
        return;
    // What is put under a destroyed object shares its fate.
    if (parent->dying)
        Destroy();
    parent->NotifyChildrenChanged();
}

void SceneObject::Unlink()
{
    std::erase(Siblings(), this);
    parent = nullptr;
}

std::vector<SceneObject*>& SceneObject::Siblings() const
{
    return parent ? parent->children : SceneGraph::Instance().Roots();
}

int SceneObject::SiblingIndex() const
{
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (dying || siblings[index] == this)
        return;
    // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    if (parent)
        parent->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling()
{
    // One past the end, which the clamp brings back to the last place.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool SceneObject::IsInside(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    // Without a slash the whole path is the name; "Body/Arm" finds Body and asks it for "Arm".
    // Only the first child of a name is followed, even if a later one of that name would match the
    // rest.
    const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::Name);
    if (child == children.end())
        return nullptr;
    return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const
{
    // Searches depth first, so a match deep under the first child comes before the second child
    // itself.
    for (SceneObject* child : children)
        if (SceneObject* match = child->name == descendantName ? child : child->FindDescendant(descendantName))
            return match;
    return nullptr;
}

std::vector<Component*> SceneObject::ComponentsInTree(Inactive inactive) const
{
    std::vector<Component*> found;
    CollectComponents(*this, inactive, found);
    return found;
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& added = *components.emplace_back(std::move(component));
    // Set before Refresh, which reads the object's state and may run OnCreate and OnEnable at
    // once.
    added.object = this;
    added.Refresh();
}

void SceneObject::NotifyChildrenChanged()
{
    // Walked by index, because a callback may add a component and so reallocate the vector.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component& component = *components[i]; component.created && !component.dying)
            SceneGraph::Call(component, &Component::OnChildrenChanged);
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const
{
    throw std::logic_error(Path() + " has no " + ShortTypeName(type));
}

} // namespace Engine
