/*
 * Icon elements enter a global registry when enabled and leave it when disabled, and the
 * registry's events pass this on to listeners. The list changes before the event is raised, so a
 * listener that reads it sees the new state.
 */
#include "world/minimap/MapIconElement.h"

#include <algorithm>

namespace Vardello::Minimap {

namespace {
// Keeps a zero or negative scale from collapsing or mirroring the icon.
constexpr float MinIconScale = 0.01f;
}

float MapIconElement::IconScale() const
{
    return std::max(mapIconScale, MinIconScale);
}

void MapIconElement::OnEnable()
{
    MapIconElementRegistry::Instance().Register(*this);
}

void MapIconElement::OnDisable()
{
    MapIconElementRegistry::Instance().Unregister(*this);
}

void MapIconElementRegistry::Register(MapIconElement& element)
{
    if (Contains(element))
        return;
    elements.emplace_back(element);
    Registered.Raise(element);
}

void MapIconElementRegistry::Unregister(MapIconElement& element)
{
    // The count of erased entries tells whether the element was registered at all.
    if (std::erase(elements, &element) > 0)
        Unregistered.Raise(element);
}

void MapIconElementRegistry::NotifyChanged(MapIconElement& element)
{
    if (Contains(element))
        Changed.Raise(element);
}

bool MapIconElementRegistry::Contains(const MapIconElement& element) const
{
    return std::find(elements.begin(), elements.end(), &element) != elements.end();
}

} // namespace Vardello::Minimap
