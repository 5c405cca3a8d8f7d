#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <limits>

namespace Engine {

/// A label of UTF-8 rich text; RichText.h lists the tags. Its colour is that of the text outside <color> tags.
/// It takes no touches unless told to. An effect finds the glyphs' vertices in OnMeshBuilt.
class Text : public Graphic, public ILayoutContent {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    explicit Text(std::string text = {}, const TextFormat& format = {});

    const std::string& GetText() const { return text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view value);
    const TextFormat& Format() const { return format; }
    void SetFormat(const TextFormat& value);
    float FontSize() const { return format.size; }
    void SetFontSize(float size);
    void SetAlignment(Align alignment);

    /// The characters that the text shows, spaces and line breaks included and tags left out; a sprite is one.
    int CharacterCount() const;
    char32_t CharacterAt(int index) const;
    /// Shows only the first so many characters, each where it stands in the whole text.
    int MaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count);

    /// The width on unwrapped lines, or the height at the present width.
    float PreferredSize(RectAxis axis) const override;
    /// The text as it is set in the present rectangle.
    const TextLayout& Lines() const;

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    void Invalidate();
    const std::vector<RichCharacter>& Characters() const;

    std::string text;
    TextFormat format;
    int maxVisibleCharacters = AllCharacters;

    /// Each is worked out when first needed, and kept until the text, the format or the room changes.
    mutable std::optional<std::vector<RichCharacter>> characters;
    mutable std::optional<TextLayout> layout;
    mutable Vec2 layoutRoom;
    mutable std::optional<Vec2> unwrappedSize;
};

} // namespace Engine
