#include "legacy/ui/MainCanvas.h"

#include "engine/core/Global.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/Overlay.h"
#include "foundation/services/LegacyService.h"

namespace Content::Scripts::UI::Helpers::New {

Engine::Canvas& MainCanvas::Original() const
{
    return Object().Get<Engine::Canvas>();
}

void MainCanvas::OnCreate()
{
    Utils::Service<MainCanvas>::Set(this);
    // A grown game's inventory, upgrades and stations paint more glyphs and icons than the atlas's first rows hold, and
    // the frame that grows it allocates the whole texture (15-20 ms by the main thread, on a window's later frame).
    // Reserved here, before the first frame, the texture is made whole with the launch's first frame instead.
    Engine::Global<Engine::Overlay>().ReserveWholeAtlas();
}

} // namespace Content::Scripts::UI::Helpers::New
