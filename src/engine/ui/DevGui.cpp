/*
 * Runs an ImGui context and passes its triangles to the batcher. In the layout phase the host
 * checks whether the event has subscribers; if so, it creates the context on first use, feeds it
 * input, raises the event and renders. The overlay's callback then draws that result while the
 * host is running. ImGui's points have y downwards and their own unit, so FromScreen and ToScreen
 * convert between them and screen pixels.
 */
#include "engine/ui/DevGui.h"

#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Inputs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/DevGuiFonts.h"
#include "engine/ui/DevGuiInput.h"
#include "engine/ui/drawing/Overlay.h"

#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>
#include <utility>

namespace Engine::DevGui {

namespace {

// Length of the screen's shorter side in gui units: a 1080 by 1920 screen has scale 2 and measures
// 540 by 960 units.
constexpr float ShorterSide = 540;

Vec2 ToVec(ImVec2 value)
{
    return {value.x, value.y};
}

/// One ImGui context, with its font and its input.
class Context {
public:
    // CreateContext makes the new context current when there is none, which GetIO relies on.
    Context() : context(ImGui::CreateContext(), ImGui::DestroyContext)
    {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        // Tells ImGui that the renderer adds VtxOffset to the indices, as Draw does below; without
        // that, large lists would pick the wrong vertices.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        DevGuiInput::MapKeys(io);
        const float scale = std::max(Scale(), 1.f);
        fonts.emplace(*io.Fonts, scale);
        // Undoes the scale given to the fonts: at 2, text is laid out at half its font size, and
        // ToScreen doubles it again.
        io.FontGlobalScale = 1 / scale;

        ImGuiStyle& style = ImGui::GetStyle();
        style.WindowRounding = 8;
        style.FrameRounding = style.GrabRounding = style.ChildRounding = style.PopupRounding = 4;
        style.FramePadding = {8, 5};
        style.ScrollbarSize = style.GrabMinSize = 18;
    }

    void RunFrame(const Event<>& onGui)
    {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {Screen::Size().x / Scale(), Screen::Size().y / Scale()};
        // ImGui requires a time step above zero, even when no time has passed.
        io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
        input.Feed(io);
        ImGui::NewFrame();
        Log::Guarded("DevGui", [&] { onGui.Raise(); });
        // An error may have left windows open.
        ImGui::ErrorCheckEndFrameRecover(nullptr);
        ImGui::Render();
        Inputs::SetKeyboardCaptured(io.WantTextInput);
    }

    bool Covers(Vec2 guiPoint) const
    {
        // An open popup covers every point, not just its own rectangle.
        return !context->OpenPopupStack.empty() ||
               std::ranges::any_of(context->Windows, [&](const ImGuiWindow* window) {
                   return window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoMouseInputs) &&
                          window->OuterRectClipped.Contains(ImVec2(guiPoint.x, guiPoint.y));
               });
    }

    void Draw(Batcher& batcher) const
    {
        // Null until a first frame has been rendered, hence the check in the loop.
        const ImDrawData* data = ImGui::GetDrawData();
        for (int i = 0; data && i < data->CmdListsCount; ++i)
            for (const ImDrawCmd& command : data->CmdLists[i]->CmdBuffer)
                Draw(*data->CmdLists[i], command, batcher);
    }

    DevGuiFonts& Fonts() { return *fonts; }

private:
    void Draw(const ImDrawList& list, const ImDrawCmd& command, Batcher& batcher) const
    {
        std::vector<UiVertex> corners;
        for (unsigned i = 0; i < command.ElemCount; ++i) {
            const ImDrawVert& vertex = list.VtxBuffer[command.VtxOffset + list.IdxBuffer[command.IdxOffset + i]];
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            corners.push_back({ToScreen(ToVec(vertex.pos)), ToVec(vertex.uv), {color.x, color.y, color.z, color.w}});
        }
        const ImVec4 clip = command.ClipRect;
        // The clip rectangle holds left, top, right and bottom with y downwards, so after the flip
        // left and bottom (x, w) form the minimum corner.
        batcher.AddTriangles(corners, *static_cast<const Texture*>(command.TextureId),
                             Rect::FromMinMax(ToScreen({clip.x, clip.w}), ToScreen({clip.z, clip.y})));
    }

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
    std::optional<DevGuiFonts> fonts;
    DevGuiInput input;
};

/// Runs ImGui in the frames in which anybody listens.
struct Host : Tracked {
    Host()
    {
        AddFrameSystem(FramePhase::Layout, [this] { RunFrame(); });
        Global<Overlay>().OnTop.Subscribe(*this, [this](Batcher& batcher) {
            if (isRunning)
                context->Draw(batcher);
        });
    }

    void RunFrame()
    {
        const bool wasRunning = std::exchange(isRunning, onGui.HasSubscribers());
        if (isRunning && !context)
            context.emplace();
        // The context outlives its last listener; the keyboard is released once, in the first
        // frame without one.
        if (isRunning)
            context->RunFrame(onGui);
        else if (wasRunning)
            Inputs::SetKeyboardCaptured(false);
    }

    Event<> onGui;
    std::optional<Context> context;
    bool isRunning = false;
};

} // namespace

Event<>& OnGui()
{
    return Global<Host>().onGui;
}

float Scale()
{
    // At least one pixel, so that the scale stays above zero and can be divided by.
    return std::max(std::min(Screen::Size().x, Screen::Size().y), 1) / ShorterSide;
}

Vec2 FromScreen(Vec2 screenPoint)
{
    return Vec2(screenPoint.x, Screen::Size().y - screenPoint.y) / Scale();
}

Vec2 ToScreen(Vec2 guiPoint)
{
    const Vec2 scaled = guiPoint * Scale();
    return {scaled.x, Screen::Size().y - scaled.y};
}

bool Covers(Vec2 screenPoint)
{
    const Host& host = Global<Host>();
    // RunFrame creates the context whenever it sets isRunning, so the flag is tested before the
    // context is used.
    return host.isRunning && host.context->Covers(FromScreen(screenPoint));
}

const ImFont& Font(float lineHeight, bool bold)
{
    // Throws std::bad_optional_access until a frame with a listener has created the context.
    return Global<Host>().context.value().Fonts().Find(lineHeight, bold);
}

const Texture* Emoji(char32_t character)
{
    return Global<Host>().context.value().Fonts().Emoji(character);
}

} // namespace Engine::DevGui
