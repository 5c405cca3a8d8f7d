/*
 * Hashes fixed texts and compares the hex digests with known values. Each text goes through the
 * one-shot call and then through a fresh hasher fed in pieces, and both routes must match the same
 * table entry. The end of the test covers a hasher used twice and hex text with a separator.
 */
#include "engine/core/Md5.h"
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

namespace {

using Engine::HexText;
using Engine::Md5;

TEST(Md5, GivesTheKnownDigests)
{
    const std::pair<std::string, const char*> cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
        // Around the end of a block, where the padding takes a block of its own.
        {std::string(55, 'a'), "EF1772B6DFF9A122358552954AD0DF65"},
        {std::string(56, 'a'), "3B0C8AC703F828B04C6C197006D17218"},
        {std::string(64, 'a'), "014842D480B571495A4A0363793F7367"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(HexText(Md5::Of(text)), digest) << text;
        // The same bytes fed in pieces of every size give the same digest.
        for (std::size_t piece = 1; piece < 9; ++piece) {
            Md5 hasher;
            // For the empty text this loop never runs, so Finish must give the digest of nothing
            // without any Update before it.
            for (std::size_t at = 0; at < text.size(); at += piece)
                hasher.Update(std::string_view(text).substr(at, piece));
            EXPECT_EQ(HexText(hasher.Finish()), digest) << text << " in pieces of " << piece;
        }
    }
    Md5 reused;
    reused.Update("stale");
    // Finish has to reset the hasher, or the next digest would be that of "staleabc".
    reused.Finish();
    reused.Update("abc");
    EXPECT_EQ(reused.Finish(), Md5::Of("abc"));
    EXPECT_EQ(HexText(Md5::Of("abc"), "-").substr(0, 12), "90-01-50-98-");
    // Sixteen bytes make 32 digits with 15 separators between them, 47 in all, so no separator
    // trails.
    EXPECT_EQ(HexText(Md5::Of("abc"), "-").size(), 47u);
}

} // namespace
