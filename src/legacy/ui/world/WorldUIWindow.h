#pragma once

#include "engine/reactive/Reaction.h"
#include "engine/render/Camera.h"
#include "foundation/services/LegacyService.h"
#include "legacy/ui/CameraPreRender.h"
#include "legacy/ui/MainCanvas.h"
#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/world/LabelPlacement.h"
#include "legacy/ui/world/WorldUIBaseView.h"
#include "legacy/ui/world/WorldUIElements.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace Content::Scripts::UI::Helpers::New {

/// A fighter as he shows on the screen: the label over his head, and where he stands.
struct ScreenFigure {
    const Engine::RectTransform* label = nullptr;
    Engine::Vec3 feet{};
};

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
    /// Panels of the HUD at the screen's edges, such as its column of buttons. A label that would lie under one steps
    /// aside, towards the middle of the screen, so that the HUD never covers it; none unless the scene names them.
    std::vector<Engine::Ref<Engine::RectTransform>> keepClearOf;
    /// Labels of other windows that these never cover, such as the player's health bar, found afresh each frame:
    /// a label over one of them rises above it. None unless the scene names them.
    std::function<std::vector<const Engine::RectTransform*>()> keepAbove;

    /// The fighter whom these labels never cover, such as the player, found afresh each frame: a label over him moves
    /// just above or below him. None unless the scene names him.
    std::function<std::optional<ScreenFigure>()> keepOffFigure;

    bool IsConstant() const override { return true; }
    bool IgnoreForLastClosed() const override { return true; }

    /// Starts tracking the object, once; a kind may refuse it in CanTrack.
    void CreateView(Element& element)
    {
        if (tracked.Contains(element) || !CanTrack(element))
            return;
        std::shared_ptr<Data> record = tracked.MakeRecord();
        record->Position.SetValue(element.Object().Position());
        FillData(element, *record);
        tracked.Add(element, std::move(record));
    }
    /// Stops tracking the object; its record is left to end with the window.
    void RemoveView(Element& element) { tracked.Remove(element); }
    /// The records, in the order of their objects; a reaction that reads them follows every addition and removal.
    const std::vector<std::shared_ptr<Data>>& ElementsData() const { return tracked.ElementsData(); }
    const std::vector<Engine::Ref<View>>& Views() const { return views; }
    /// The view bound to the object's record, or none while it is not tracked or not yet bound.
    const View* ViewOf(const Element& element) const
    {
        const std::shared_ptr<Data> record = tracked.RecordOf(element);
        const auto found = std::find_if(views.begin(), views.end(), [&record](const View* view) {
            return record && view && view->Data() == record;
        });
        return found == views.end() ? nullptr : found->Get();
    }

    void OnAwake() override
    {
        tracked.Begin();
        CameraPreRender().Subscribe(*this, &WorldUIWindow::OnCameraPreRender);
    }
    void UpdateContent() override
    {
        Engine::React(this->WindowLifetime(), [this] {
            const std::function<Engine::Template(const std::shared_ptr<Data>&)> selector =
                [this](const std::shared_ptr<Data>& record) { return TemplateFor(*record); };
            AWindow::UpdateListBaseViews<View, std::shared_ptr<Data>>(ElementsData(), views, selector, *root,
                                                                      PoolSize(), 9999);
        });
    }
    void OnUpdate(AWindow::ByController) override
    {
        tracked.ForEach([this](Element& element, Data& record) {
            record.Position.SetValue(element.Object().Position());
            RefreshData(element, record);
        });
    }
    void OnLateUpdate(AWindow::ByController) override { wasUpdatedThisFrame = false; }
    void OnDispose() override
    {
        EndData();
        AWindow::OnDispose();
    }

protected:
    /// The template of a record's view: viewTemplate, unless a kind picks one by record.
    virtual Engine::Template TemplateFor(const Data& /*record*/) const { return viewTemplate; }
    /// How many views of a template the pool keeps ready.
    virtual int PoolSize() const { return 5; }
    /// Gives every view back to the pool; the records stay.
    void ClearViews() { AWindow::ClearListViews(views); }
    /// Whether a kind takes the object at all.
    virtual bool CanTrack(Element& /*element*/) { return true; }
    /// Fills the kind's own properties of a new record; the position is already set.
    virtual void FillData(Element& element, Data& record) { RefreshData(element, record); }
    /// Writes the object's current state into the kind's own properties of its record, every frame.
    virtual void RefreshData(Element& element, Data& record) = 0;
    /// The world point that the view stands over: its record's position with its offset, unless a kind moves it.
    virtual Engine::Vec3 PointOf(const View& view) const { return view.Data()->Position.Value() + view.Offset(); }
    /// The object that the view's record belongs to, or none.
    Element* ElementOf(const View& view) const { return tracked.ElementOf(view.Data()); }
    /// Settles the labels among themselves once each stands at its point; a kind whose labels crowd overrides it.
    virtual void ArrangeViews(const Engine::RectTransform& /*screen*/) {}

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
        const Engine::RectTransform& screen = Utils::Service<MainCanvas>::Get()->RectTransform();
        const Engine::Vec2 canvas = screen.Size();
        const std::vector<const Engine::RectTransform*> lower =
            keepAbove ? keepAbove() : std::vector<const Engine::RectTransform*>();
        const std::optional<Engine::Rect> figure = FigureOnScreen(*main, screen);
        for (View* view : views) {
            if (!view || !view->Data())
                continue;
            const Engine::Vec3 viewport = main->WorldToViewportPoint(PointOf(*view));
            view->Rt().SetAnchoredPosition(
                {canvas.x * viewport.x - canvas.x / 2, canvas.y * viewport.y - canvas.y / 2});
            LabelPlacement::KeepOnScreen(view->Rt(), screen);
            RiseAboveLower(*view, screen, lower);
            LabelPlacement::StepAside(view->Rt(), screen, keepClearOf);
            // A step aside may have brought it over another label.
            RiseAboveLower(*view, screen, lower);
            if (figure)
                LabelPlacement::KeepOffFigure(view->Rt(), screen, *figure, keepClearOf);
        }
        ArrangeViews(screen);
    }
    /// On the screen canvas, the span of the figure from its feet to the top of its label.
    std::optional<Engine::Rect> FigureOnScreen(const Engine::Camera& camera, const Engine::RectTransform& screen) const
    {
        const std::optional<ScreenFigure> figure = keepOffFigure ? keepOffFigure() : std::nullopt;
        if (!figure || !figure->label || !figure->label->Object().IsActiveInHierarchy())
            return std::nullopt;
        const Engine::Rect label = figure->label->BoundsWithChildren(screen.Object());
        const Engine::Vec2 canvas = screen.Size();
        const Engine::Vec3 viewport = camera.WorldToViewportPoint(figure->feet);
        const Engine::Vec2 feet{canvas.x * viewport.x - canvas.x / 2, canvas.y * viewport.y - canvas.y / 2};
        return Engine::Rect::FromMinMax(glm::min(label.Min(), feet), glm::max(label.Max(), feet));
    }
    static void RiseAboveLower(View& view, const Engine::RectTransform& screen,
                               const std::vector<const Engine::RectTransform*>& lower)
    {
        for (const Engine::RectTransform* below : lower)
            if (below)
                LabelPlacement::RiseAbove(view.Rt(), screen, *below);
    }
    void EndData()
    {
        CameraPreRender().Unsubscribe(*this);
        tracked.End();
    }

    WorldUIElements<Element, Data> tracked;
    std::vector<Engine::Ref<View>> views;
    bool wasUpdatedThisFrame = false;
};

} // namespace Content::Scripts::UI::Helpers::New
