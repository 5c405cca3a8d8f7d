/*
 * Registers the fighter busts and paints every icon drawn from a model, checking that the centre
 * is opaque and the corner clear.
 */
#include "content/fighters/FighterBust.h"
#include "engine/core/Global.h"
#include "engine/ui/IconTable.h"
#include "engine/ui/drawing/IconPainter.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using FighterBustTest = Testing::EngineTest;

TEST_F(FighterBustTest, EveryModelIconNamesARealLookAndFillsItsFrame)
{
    Vardello::Content::RegisterFighterBusts();
    const IconTable& table = Global<IconTable>();
    int busts = 0;
    for (const std::string& key : table.Keys()) {
        const int index = *table.IndexOf(key);
        if (table.Layers(index).front().source != IconLayer::Source::Model)
            continue;
        const Picture icon = PaintIcon(index, 24);
        EXPECT_FLOAT_EQ(icon.At(12, 12).a, 1) << key;
        EXPECT_EQ(icon.At(0, 0).a, 0) << key;
        ++busts;
    }
    // Guards against a pass in which no model icon was found and the loop checked nothing.
    EXPECT_GT(busts, 0);
}

} // namespace
