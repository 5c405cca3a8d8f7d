/*
 * Checks that a save which exists but cannot be read stops the start with a clear message and
 * leaves the save files as they were. The fixture plays a little and quits, so that a real save is
 * there; each test then puts an obstacle in its place. One test starts the game in this process
 * and catches the exception, the other starts the program and reads its status and output.
 */
#include "app/faults/FaultTest.h"
#include "engine/platform/Files.h"
#include "support/Program.h"

namespace {

using namespace Vardello;
namespace fs = std::filesystem;

class UnreadableSave : public Testing::FaultTest {
protected:
    UnreadableSave()
    {
        LaunchPartWay(0.2f);
        Quit();
    }

    /// The save's files, with what each holds.
    std::map<std::string, std::string> SaveFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(options.dataFolder))
            if (const std::string name = entry.path().filename(); name.starts_with("save")) {
                // The overloads that take an error code do not throw, which the loop of links
                // needs: it cannot be followed, and counts as neither file nor folder.
                std::error_code error;
                files[name] = entry.is_regular_file(error) ? Contents(entry) : entry.is_directory(error) ? "/" : "";
            }
        return files;
    }

    /// Only root reads a file without permissions; anyone else tells it by its size and the time of its writing.
    static std::string Contents(const fs::path& file)
    {
        try {
            return Files::Read(file).value();
        } catch (const std::system_error&) {
            return fmt::format("{} bytes written at {}", fs::file_size(file),
                               fs::last_write_time(file).time_since_epoch().count());
        }
    }

    const fs::path save = options.dataFolder / "save.json";
};

TEST_F(UnreadableSave, ForAnotherReasonThanItsContentsStopsTheStartBeforeAnythingIsWritten)
{
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"which is a folder, not a file",
         [this] {
             fs::rename(save, options.dataFolder / "save.json.moved");
             fs::create_directory(save);
         }},
        {"Too many levels of symbolic links",
         [this] {
             fs::rename(save, options.dataFolder / "save.json.moved");
             // The two links point at each other, save.json to save.json.loop and back, so
             // following them never ends at a file.
             fs::create_symlink("save.json.loop", save);
             fs::create_symlink("save.json", fs::path(save) += ".loop");
         }},
        {"Permission denied", [this] { fs::permissions(save, fs::perms::none); }},
    };
    for (const auto& [complaint, makeObstacle] : obstacles) {
        makeObstacle();
        const auto before = SaveFiles();
        {
            // The scope ends before the files are looked at again, so Contents meets the same
            // rights in both snapshots.
            const Testing::PermissionsBindRoot bound;
            EXPECT_THAT([this] { Launch(); },
                        ::testing::ThrowsMessage<std::runtime_error>(
                            ::testing::AllOf(::testing::HasSubstr("the save cannot be read, and nothing was written"),
                                             ::testing::HasSubstr(complaint))));
            Quit();
        }
        EXPECT_EQ(SaveFiles(), before) << complaint;

        fs::remove(fs::path(save) += ".loop");
        // The status of the link itself is asked for, as following the loop would throw. Only the
        // permissions case still has a regular file here and needs no move back.
        if (!fs::is_regular_file(fs::symlink_status(save))) {
            fs::remove(save);
            fs::rename(options.dataFolder / "save.json.moved", save);
        }
        fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write);
    }
    Launch();
    EXPECT_TRUE(PlayerCanWalk());
}

TEST_F(UnreadableSave, GivesOneClearLineAndAFailingStatus)
{
    fs::rename(save, options.dataFolder / "save.json.moved");
    fs::create_directory(save);
    Testing::Program game({"--headless", "--data-dir", options.dataFolder}, options.dataFolder / "log");
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(), ::testing::EndsWith("the save cannot be read, and nothing was written: cannot read " +
                                                   save.string() + ", which is a folder, not a file\n"));
    // One line break in all, together with the ending above, means that nothing was printed on a
    // line of its own before the message.
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
}

} // namespace
