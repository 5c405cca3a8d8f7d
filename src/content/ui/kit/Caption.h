#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

#include <string>

namespace Vardello::Kit {

/// What a label says at first: a text as it stands, or Loc("KEY"). Empty for a label that its view writes.
struct Caption {
    Caption(const char* text = "") : text(text) {}
    Caption(std::string text, bool isKey = false) : text(std::move(text)), isKey(isKey) {}

    std::string text;
    bool isKey = false;
};

/// The text of a key of the "Main" table, in whichever language is selected.
inline Caption Loc(std::string key)
{
    return {std::move(key), true};
}

/// Keeps the label beside it in the selected language. A key without a text is an error, and shows as itself.
class LocalisedLabel final : public Component {
public:
    explicit LocalisedLabel(std::string key) : key(std::move(key)) {}

    void Refresh();

private:
    void OnCreate() override;

    std::string key;
    /// What it last wrote; once a view has written something else, the label is the view's.
    std::string written;
};

} // namespace Vardello::Kit
