#pragma once

#include "engine/reactive/Reaction.h"
#include "engine/render/Camera.h"
#include "foundation/services/LegacyService.h"
#include "legacy/ui/CameraPreRender.h"
#include "legacy/ui/MainCanvas.h"
#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/world/WorldUIBaseView.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace Content::Scripts::UI::Helpers::New {

/// The scheme of every window that keeps labels over world objects: it tracks a list of objects with one observable
/// record each, refreshes the records every frame, binds one pooled view to each record, and places the views on the
/// screen canvas just before the main camera renders. It is constant and stays out of the last-closed memory.
template <class Window, class Element, class Data, class View>
class WorldUIWindow : public ServiceWindow<Window> {
public:
    /// The pooled label; its anchors are at the canvas centre.
    Engine::Template viewTemplate;
    /// The parent of the labels.
    Engine::Ref<Engine::RectTransform> root;

    bool IsConstant() const override { return true; }
    bool IgnoreForLastClosed() const override { return true; }

    /// Starts tracking the object, once; a kind may refuse it in CanTrack.
    void CreateView(Element& element)
    {
        if (IndexOf(element) || !CanTrack(element))
            return;
        auto record = std::make_shared<Data>(dataLifetime->GetLifetime());
        record->Position.SetValue(element.Object().Position());
        FillData(element, *record);
        elements.emplace_back(&element);
        elementsData.push_back(std::move(record));
        elementsVersion->Invalidate();
    }
    /// Stops tracking the object; its record is left to end with the window.
    void RemoveView(Element& element)
    {
        const std::optional<std::size_t> index = IndexOf(element);
        if (!index)
            return;
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(*index));
        elementsData.erase(elementsData.begin() + static_cast<std::ptrdiff_t>(*index));
        elementsVersion->Invalidate();
    }
    /// The records, in the order of their objects; a reaction that reads them follows every addition and removal.
    const std::vector<std::shared_ptr<Data>>& ElementsData() const
    {
        elementsVersion->Value();
        return elementsData;
    }
    const std::vector<Engine::Ref<View>>& Views() const { return views; }

    void OnAwake() override
    {
        dataLifetime.emplace();
        elementsVersion.emplace(dataLifetime->GetLifetime(), INT_MIN);
        CameraPreRender().Subscribe(*this, &WorldUIWindow::OnCameraPreRender);
    }
    void UpdateContent() override
    {
        Engine::React(this->WindowLifetime(), [this] {
            AWindow::UpdateListBaseViews<View, std::shared_ptr<Data>>(ElementsData(), views, viewTemplate, *root, 5,
                                                                      9999);
        });
    }
    void OnUpdate(AWindow::ByController) override
    {
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (Element* element = elements[i]) {
                elementsData[i]->Position.SetValue(element->Object().Position());
                RefreshData(*element, *elementsData[i]);
            }
    }
    void OnLateUpdate(AWindow::ByController) override { wasUpdatedThisFrame = false; }
    void OnDispose() override
    {
        EndData();
        AWindow::OnDispose();
    }

protected:
    /// Whether a kind takes the object at all.
    virtual bool CanTrack(Element& /*element*/) { return true; }
    /// Fills the kind's own properties of a new record; the position is already set.
    virtual void FillData(Element& element, Data& record) { RefreshData(element, record); }
    /// Writes the object's current state into the kind's own properties of its record, every frame.
    virtual void RefreshData(Element& element, Data& record) = 0;

    void OnDestroy() override
    {
        EndData();
        AWindow::OnDestroy();
    }

private:
    /// Places each view at its record's point, once a frame and only for the main camera.
    void OnCameraPreRender(Engine::Camera& camera)
    {
        Engine::Camera* main = Engine::Camera::Main();
        if (&camera != main || wasUpdatedThisFrame)
            return;
        wasUpdatedThisFrame = true;
        const Engine::Vec2 canvas = Utils::Service<MainCanvas>::Get()->RectTransform().Size();
        for (View* view : views) {
            if (!view || !view->Data())
                continue;
            const Engine::Vec3 viewport = main->WorldToViewportPoint(view->Data()->Position.Value() + view->Offset());
            view->Rt().SetAnchoredPosition(
                {canvas.x * viewport.x - canvas.x / 2, canvas.y * viewport.y - canvas.y / 2});
        }
    }
    std::optional<std::size_t> IndexOf(const Element& element) const
    {
        const auto found = std::find_if(elements.begin(), elements.end(),
                                        [&element](const Engine::Ref<Element>& held) { return held == &element; });
        if (found == elements.end())
            return std::nullopt;
        return static_cast<std::size_t>(found - elements.begin());
    }
    void EndData()
    {
        CameraPreRender().Unsubscribe(*this);
        dataLifetime.reset();
    }

    std::vector<Engine::Ref<Element>> elements;
    std::vector<std::shared_ptr<Data>> elementsData;
    std::optional<Engine::LifetimeController> dataLifetime;
    std::optional<Engine::Atom<int>> elementsVersion;
    std::vector<Engine::Ref<View>> views;
    bool wasUpdatedThisFrame = false;
};

} // namespace Content::Scripts::UI::Helpers::New
