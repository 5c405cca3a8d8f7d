#pragma once

#include "engine/reactive/Reaction.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "foundation/services/LegacyService.h"
#include "legacy/ui/CameraPreRender.h"
#include "legacy/ui/MainCanvas.h"
#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/world/LabelHold.h"
#include "legacy/ui/world/WorldLabelPlacer.h"
#include "legacy/ui/world/WorldLabelViews.h"
#include "legacy/ui/world/WorldUIBaseView.h"
#include "legacy/ui/world/WorldUIElements.h"

namespace Content::Scripts::UI::Helpers::New {

/// The scheme of every window that keeps labels over world objects: it tracks a list of objects with one observable
/// record each, refreshes the records every frame, binds one pooled view to each record, and places the views on the
/// screen canvas just before the main camera renders, clear of what its rules name. It is constant and stays out of
/// the last-closed memory.
template <class Window, class Element, class Data, class View>
class WorldUIWindow : public ServiceWindow<Window>, public WorldLabelRules {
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
    /// The views, in the order of their records.
    const std::vector<Engine::Ref<View>>& Views() const { return views.All(); }
    /// The view bound to the object's record, or none while it is not tracked or not yet bound.
    const View* ViewOf(const Element& element) const { return views.Of(tracked.RecordOf(element)); }
    /// The object that the view's record belongs to, or none.
    Element* ElementOf(const View& view) const { return tracked.ElementOf(view.Data()); }
    /// The world point that the view stands over: its record's position with its offset, unless a kind moves it.
    virtual Engine::Vec3 PointOf(const View& view) const { return view.Data()->Position.Value() + view.Offset(); }

    void OnAwake() override
    {
        tracked.Begin();
        CameraPreRender().Subscribe(*this, &WorldUIWindow::OnCameraPreRender);
    }
    void UpdateContent() override
    {
        Engine::React(this->WindowLifetime(), [this] {
            views.Bind(
                ElementsData(), [this](const std::shared_ptr<Data>& record) { return TemplateFor(*record); }, *root,
                PoolSize());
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
    void ClearViews() { views.Clear(); }
    /// Whether a kind takes the object at all.
    virtual bool CanTrack(Element& /*element*/) { return true; }
    /// Fills the kind's own properties of a new record; the position is already set.
    virtual void FillData(Element& element, Data& record) { RefreshData(element, record); }
    /// Writes the object's current state into the kind's own properties of its record, every frame.
    virtual void RefreshData(Element& element, Data& record) = 0;
    /// Settles the labels among themselves once each stands at its point; a kind whose labels crowd overrides it.
    virtual void ArrangeViews(const Engine::RectTransform& /*screen*/) {}
    /// Whether its labels are offers that step back while a window covers the play, so that one offer shows at a time:
    /// behind that window they could be neither read nor taken.
    virtual bool StepsBackUnderCover() const { return false; }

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
        if (StepsBackUnderCover() && !ShowUnlessCovered())
            return;
        // The objects have walked and been posed since the refresh: a label placed where they stood then trails them.
        tracked.ForEach([](Element& element, Data& record) { record.Position.SetValue(element.Object().Position()); });
        // A popup that opened this frame, or whose texts changed, is measured at the size it will show: placed at the
        // size it had before, it would jump on the next frame once laid out.
        Engine::Layout::Flush();
        const Engine::RectTransform& screen = Utils::Service<MainCanvas>::Get()->RectTransform();
        const WorldLabelPlacer placer(*this, *main, screen);
        const bool still = holdStill && holdStill();
        for (View* view : views.All())
            if (view && view->Data())
                Place(*view, placer, screen, still);
        ArrangeViews(screen);
    }
    /// Places the view at its point by the rules, unless it holds its place, still clear of what the rules name; only a
    /// window whose labels may hold still remembers where they stand.
    void Place(View& view, const WorldLabelPlacer& placer, const Engine::RectTransform& screen, bool still)
    {
        Engine::RectTransform& label = view.Rt();
        if (!holdStill) {
            placer.Place(label, PointOf(view));
            return;
        }
        auto& hold = label.Object().template GetOrAdd<LabelHold>();
        // One that shows only in part, as over a building that the camera is still coming to, is placed afresh.
        const Engine::Rect bounds = label.BoundsWithChildren(screen.Object());
        const Engine::Rect area = screen.LocalRect();
        const bool shown = bounds.width > 0 && bounds.height > 0 && bounds.Min().x >= area.Min().x &&
                           bounds.Min().y >= area.Min().y && bounds.Max().x <= area.Max().x &&
                           bounds.Max().y <= area.Max().y;
        // A held label that something has come over since, such as a talk bubble that has opened, moves off it.
        const bool holds =
            still && hold.Holds(view.Data(), screen.Size(), shown) && (!hold.WasClear() || placer.StandsClear(label));
        if (!holds)
            placer.Place(label, PointOf(view));
        hold.Note(view.Data(), screen.Size(), shown, holds ? hold.WasClear() : placer.StandsClear(label));
    }
    /// Shows the labels unless a window covers the play, and hides them, still bound, while one does; whether they
    /// show.
    bool ShowUnlessCovered()
    {
        const auto* windows = Utils::Service<WindowsController>::Get();
        const bool covered = windows && windows->IsPlayCovered();
        auto& group = root->Object().template GetOrAdd<Engine::CanvasGroup>();
        group.SetAlpha(covered ? 0 : 1);
        group.blocksRaycasts = !covered;
        group.interactable = !covered;
        return !covered;
    }
    void EndData()
    {
        CameraPreRender().Unsubscribe(*this);
        tracked.End();
    }

    WorldUIElements<Element, Data> tracked;
    WorldLabelViews<View, Data> views;
    bool wasUpdatedThisFrame = false;
};

} // namespace Content::Scripts::UI::Helpers::New
