#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/Atom.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <vector>

namespace Content::Scripts::UI::Helpers::New {

/// The objects that a world-space window tracks, each once and in the order added, with one observable record each.
/// Every record is made on the data lifetime, which lasts from Begin to End; a removed record is only forgotten.
template <class Element, class Data>
class WorldUIElements {
public:
    /// Makes the data lifetime and the change marker.
    void Begin()
    {
        dataLifetimeController.emplace();
        elementsVersion.emplace(dataLifetimeController->GetLifetime(), INT_MIN);
    }
    /// Ends every record and the change marker.
    void End() { dataLifetimeController.reset(); }

    bool Contains(const Element& element) const { return IndexOf(element).has_value(); }
    /// A record on the data lifetime, for an element about to be added.
    std::shared_ptr<Data> MakeRecord() const { return std::make_shared<Data>(dataLifetimeController->GetLifetime()); }
    void Add(Element& element, std::shared_ptr<Data> record)
    {
        elements.emplace_back(&element);
        elementsData.push_back(std::move(record));
        elementsVersion->Invalidate();
    }
    /// Nothing for an element that is not tracked.
    void Remove(const Element& element)
    {
        const std::optional<std::size_t> index = IndexOf(element);
        if (!index)
            return;
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(*index));
        elementsData.erase(elementsData.begin() + static_cast<std::ptrdiff_t>(*index));
        elementsVersion->Invalidate();
    }
    /// The records; a reaction that reads them follows every addition and removal.
    const std::vector<std::shared_ptr<Data>>& ElementsData() const
    {
        elementsVersion->Value();
        return elementsData;
    }
    /// The element's record, or none when it is not tracked.
    std::shared_ptr<Data> RecordOf(const Element& element) const
    {
        const std::optional<std::size_t> index = IndexOf(element);
        return index ? elementsData[*index] : nullptr;
    }
    /// The record's element, or none when the record is no longer tracked or its element is gone.
    Element* ElementOf(const std::shared_ptr<Data>& record) const
    {
        const auto found = std::find(elementsData.begin(), elementsData.end(), record);
        return found == elementsData.end() ? nullptr
                                           : elements[static_cast<std::size_t>(found - elementsData.begin())].Get();
    }
    /// Runs the step on each element that still exists, with its record, in order.
    template <class Step>
    void ForEach(Step step) const
    {
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (Element* element = elements[i])
                step(*element, *elementsData[i]);
    }

private:
    std::optional<std::size_t> IndexOf(const Element& element) const
    {
        const auto found = std::find_if(elements.begin(), elements.end(),
                                        [&element](const Engine::Ref<Element>& held) { return held == &element; });
        if (found == elements.end())
            return std::nullopt;
        return static_cast<std::size_t>(found - elements.begin());
    }

    std::vector<Engine::Ref<Element>> elements;
    std::vector<std::shared_ptr<Data>> elementsData;
    std::optional<Engine::LifetimeController> dataLifetimeController;
    std::optional<Engine::Atom<int>> elementsVersion;
};

} // namespace Content::Scripts::UI::Helpers::New
