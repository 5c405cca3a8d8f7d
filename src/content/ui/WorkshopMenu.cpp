/*
 * Builds the list of exhibits once, hidden, and a button that shows it; a pick hides the list and
 * opens the exhibit.
 */
#include "content/ui/WorkshopMenu.h"

#include "content/ui/kit/Kit.h"

namespace Vardello::Content {

using namespace Kit;

void AddWorkshopMenu(SceneObject& scene, const std::vector<Exhibit>& exhibits)
{
    SceneObject& menu = scene.AddChild("ExhibitList");
    const Frame sheet = AddSheet(MakeScreen(menu, Order::Window), Loc("WORKSHOP_TITLE"),
                                 {.closing = Closing::ByOwner, .tone = Tones::Teal});
    menu.SetActive(false);
    sheet.close.Get<Button>().OnClick.Subscribe(menu, [&menu] { menu.SetActive(false); });

    Node list = AddGrid(AddScrollList(sheet.body, "List").content, {432, 124}, 2, 16);
    for (const Exhibit& exhibit : exhibits) {
        Node row = AddButton(list, exhibit.name, exhibit.name, Tones::Secondary);
        row["Label"].Get<Text>().SetFontSize(40);
        // The open function is copied, so the handler does not depend on the vector of exhibits
        // after this call.
        row.Get<Button>().OnClick.Subscribe(menu, [&menu, open = exhibit.open] {
            menu.SetActive(false);
            open();
        });
    }

    // A child of the scene and not of the menu, which would hide the button along with itself.
    Node screen = MakeScreen(scene.AddChild("WorkshopButton"), Order::Hud);
    Node button =
        AddIconButton(screen, "Exhibits", "hud_workshop", Tones::Teal).At(Align::MiddleLeft, Space::Margin, -40);
    button.Get<Button>().OnClick.Subscribe(menu, [&menu] { menu.SetActive(true); });
}

} // namespace Vardello::Content
