/*
 * Plays the game while its saves fail, and checks that the last good save survives untouched and
 * that saving resumes by itself. The fixture launches a game part way on, so there is a save to
 * keep, and each test hands PlayThrough a function that makes one obstacle. Control goes from play
 * behind the obstacle, through its removal, to a loss of focus that must bring the file up to
 * date.
 */
#include "app/faults/DiskObstacles.h"
#include "app/faults/FaultTest.h"
#include "app/faults/Monkey.h"
#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace {

using namespace Vardello;
using namespace Testing;
namespace fs = std::filesystem;

class FailingWrites : public Testing::FaultTest {
protected:
    FailingWrites() { LaunchPartWay(0.3f); }

    /// Plays while the obstacle that the function makes is in the way of saving, and again once it is gone.
    template <class MakeObstacle>
    void PlayThrough(const std::string& complaint, MakeObstacle makeObstacle)
    {
        ExpectError("[Savable] Failed to save: cannot " + complaint);
        ExpectError("[Preferences] cannot " + complaint);
        // Too long to fit on a disk that has no room for the save.
        Preferences::SetString("padding", std::string(fs::file_size(save), ' '));
        CurrenciesModel& wallet = *Service<PlayerController>::Require().wallet;
        const auto lastGood = Files::Read(save);
        {
            // Built in place by the return, never copied, so its destructor clears the way just
            // once, at the closing brace and before the file is compared.
            const auto obstacle = makeObstacle();
            wallet.Add("GOLD", 12345);
            Preferences::Save();
            Testing::Monkey(*runtime, random.NextBits()).Play(10.0 * rounds);
        }
        EXPECT_TRUE(Files::Read(save) == lastGood);
        EXPECT_EQ(CountLogged("[Savable] Failed to save"), 1);
        EXPECT_EQ(CountLogged("[Savable] Saving works again"), 0);

        runtime->SetFocused(false);
        // Compared with the live wallet, since the monkey may have changed the gold beyond the
        // 12345 added.
        EXPECT_EQ(ReadSave().Find("GOLD")->AsDouble(), wallet["GOLD"]);
        EXPECT_EQ(CountLogged("[Savable] Saving works again"), 1);
        runtime->SetFocused(true);
        EXPECT_TRUE(PlayerCanWalk());
        EXPECT_EQ(CountLogged("[Savable] Failed to save"), 1);
    }

    const fs::path save = options.dataFolder / "save.json";
};

TEST_F(FailingWrites, WhenTheNewFileCannotBeMade)
{
    PlayThrough("write", [this] { return ReadOnlyFolder(options.dataFolder); });
}

TEST_F(FailingWrites, WhenTheDiskHasNoRoomLeft)
{
    PlayThrough("write", [] { return FullDisk(0); });
}

TEST_F(FailingWrites, WhenTheDiskFillsPartWay)
{
    // Drawn only when PlayThrough calls for the obstacle. The save must be longer than 2000 bytes;
    // one of 9000 gives a range from 1000 to 4500.
    PlayThrough("write", [this] { return FullDisk(random.Range(1000, static_cast<int>(fs::file_size(save) / 2))); });
}

TEST_F(FailingWrites, WhenAFolderStandsInTheFilesPlace)
{
    PlayThrough("replace", [this] { return FoldersInPlace({save, options.dataFolder / "preferences.json"}); });
}

} // namespace
