#include "legacy/ui/MainCanvas.h"

#include "engine/ui/Canvas.h"
#include "foundation/services/LegacyService.h"

namespace Content::Scripts::UI::Helpers::New {

Engine::Canvas& MainCanvas::Original() const
{
    return Object().Get<Engine::Canvas>();
}

void MainCanvas::OnCreate()
{
    Utils::Service<MainCanvas>::Set(this);
}

} // namespace Content::Scripts::UI::Helpers::New
