/*
 * Draws the console as one panel: a search box, the entries of the DevConsole on the same object,
 * and the latest log lines. Entries and values are read afresh in each drawn frame, so only the
 * filter and the log lines are kept here. An edit is made on a copy of the value and goes back
 * through ConsoleVariable::Set, so that its checks and its event apply.
 */
#include "devtools/console/ConsoleWindow.h"

#include "devtools/gui/Gui.h"
#include "engine/core/Strings.h"

#include <imgui/imgui.h>

namespace Vardello {

namespace {

constexpr std::size_t LinesKept = 40;
constexpr std::size_t LongestLine = 300;
constexpr float LogHeight = 130;
constexpr float NameWidth = 170;

bool EditText(const char* id, const char* hint, std::string& text)
{
    // The buffer starts as zeros and takes at most 127 bytes of the text, so it is terminated
    // however long the text is.
    std::array<char, 128> buffer{};
    text.copy(buffer.data(), buffer.size() - 1);
    if (!ImGui::InputTextWithHint(id, hint, buffer.data(), buffer.size()))
        return false;
    text = buffer.data();
    return true;
}

bool EditChoice(const char* id, const std::vector<std::string>& choices, std::string& value)
{
    // ImGui wants EndCombo only when BeginCombo returned true, so a closed list leaves here.
    if (!ImGui::BeginCombo(id, value.c_str(), ImGuiComboFlags_HeightLarge))
        return false;
    bool changed = false;
    for (const std::string& choice : choices)
        if (Gui::Button(choice, {.color = choice == value ? Gui::Palette::Accent : Colors::Clear, .alignLeft = true})) {
            value = choice;
            changed = true;
            // Gui::Button is no ImGui selectable, which would close the list by itself.
            ImGui::CloseCurrentPopup();
        }
    ImGui::EndCombo();
    return changed;
}

bool EditValue(const char* id, ConsoleVariable::Value& value, const std::vector<std::string>& choices)
{
    // Each get_if points into the caller's value, so the widget edits it in place, and its type
    // cannot change.
    if (bool* flag = std::get_if<bool>(&value))
        return ImGui::Checkbox(id, flag);
    if (int* integer = std::get_if<int>(&value))
        return ImGui::InputInt(id, integer);
    // An infinite or NaN entry reports no change, so DrawVariable drops its copy and the variable
    // keeps its old number.
    if (float* number = std::get_if<float>(&value))
        return ImGui::InputFloat(id, number, 1, 100, "%g") && std::isfinite(*number);
    std::string& text = std::get<std::string>(value);
    return choices.empty() ? EditText(id, "", text) : EditChoice(id, choices, text);
}

void DrawVariable(ConsoleVariable& variable)
{
    const ImVec2 row = ImGui::GetCursorScreenPos();
    // Tag moves no cursor, so the name and the editor share a row: the name on the left, the
    // editor from NameWidth to the edge.
    Gui::Tag({row.x + 10, row.y + ImGui::GetFrameHeight() / 2}, variable.Name(), {12, {0.55f, 0.75f, 1}, true},
             {.pivot = {0, 0.5f}});
    ImGui::SetCursorPosX(NameWidth);
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x);
    ConsoleVariable::Value value = variable.Current();
    // The "##" hides the label but keeps the name as the widget's id, which tells the rows apart.
    if (EditValue(("##" + variable.Name()).c_str(), value, variable.AvailableValues()))
        variable.Set(std::move(value));
}

Color ColorOf(Log::Level level)
{
    return Color::Hex(level == Log::Level::Error ? 0xFF7070 : level == Log::Level::Warning ? 0xFFCC66 : 0xB8C0D0);
}

} // namespace

void ConsoleWindow::OnCreate()
{
    // Subscribed at creation and not while shown, so lines gather even when the window is switched
    // off.
    Log::OnMessage().Subscribe(*this, [this](Log::Level level, std::string_view message) {
        // Keeps the first line, cut to 300 bytes: a break at 12 gives 12, and no break gives npos,
        // so the limit wins. The text is copied because the view need not outlive the call.
        log.push_front({level, std::string(message.substr(0, std::min(message.find('\n'), LongestLine)))});
        if (log.size() > LinesKept)
            log.pop_back();
    });
}

void ConsoleWindow::Draw()
{
    Gui::Panel("Console", {.rect = {60, 60, 420, 680}, .background = Gui::Palette::Panel.WithAlpha(0.96f)}, [this] {
        Gui::Label("Console (`)   <color=#888>drag to move</color>", Gui::Styles::Heading);
        ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x);
        EditText("##Filter", "Search", filter);
        // The negative height leaves 150 units below the entries, for the log's heading and its
        // lines.
        Gui::ScrollArea("Entries", -LogHeight - 20, [this] { DrawEntries(); });
        Gui::Label("Log   <color=#888>newest first</color>", Gui::Styles::Heading);
        Gui::ScrollArea("Log", 0, [this] {
            for (const LogLine& line : log)
                Gui::Label(line.text, {11, ColorOf(line.level)});
        });
    });
}

void ConsoleWindow::DrawEntries() const
{
    // A copy, since an action may change the entries.
    for (const DevConsole::Entry& entry : std::vector(Object().Get<DevConsole>().Entries())) {
        if (!filter.empty() && !ContainsIgnoreCase(entry.name, filter))
            continue;
        if (entry.variable)
            DrawVariable(*entry.variable);
        else if (Gui::Button(entry.name, {.height = 28, .alignLeft = true}))
            Log::Guarded(entry.name, entry.action);
    }
}

} // namespace Vardello
