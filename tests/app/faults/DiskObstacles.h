#pragma once

#include "app/faults/FaultTest.h"
#include "engine/platform/Files.h"
#include "support/FullDisk.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <vector>

namespace Testing {

/// While it lives, the folder lacks the owner's permission, even for root.
class FolderWithout {
public:
    FolderWithout(std::filesystem::path path, std::filesystem::perms permission)
        : folder(std::move(path)), permission(permission)
    {
        std::filesystem::permissions(folder, permission, std::filesystem::perm_options::remove);
    }

    ~FolderWithout() { std::filesystem::permissions(folder, permission, std::filesystem::perm_options::add); }

private:
    std::filesystem::path folder;
    std::filesystem::perms permission;
    PermissionsBindRoot bound;
};

/// While it lives, nothing can be made or renamed in the folder, even by root.
class ReadOnlyFolder : public FolderWithout {
public:
    explicit ReadOnlyFolder(std::filesystem::path path)
        : FolderWithout(std::move(path), std::filesystem::perms::owner_write)
    {
    }
};

/// While it lives, the folder itself cannot be opened, nor its names listed, even by root; its files are still made,
/// renamed and opened by their names.
class UnreadableFolder : public FolderWithout {
public:
    explicit UnreadableFolder(std::filesystem::path path)
        : FolderWithout(std::move(path), std::filesystem::perms::owner_read)
    {
    }
};

/// While it lives, an empty folder stands where each of the files was, or would be made.
class FoldersInPlace {
public:
    explicit FoldersInPlace(std::vector<std::filesystem::path> files) : files(std::move(files))
    {
        for (const std::filesystem::path& file : this->files) {
            if (std::filesystem::exists(file))
                std::filesystem::rename(file, Moved(file));
            // Not empty, so that no save can clear it out of its way in passing.
            std::filesystem::create_directory(file);
            Engine::Files::Replace(file / "in_the_way", "");
        }
    }

    ~FoldersInPlace()
    {
        for (const std::filesystem::path& file : files) {
            std::filesystem::remove_all(file);
            if (std::filesystem::exists(Moved(file)))
                std::filesystem::rename(Moved(file), file);
        }
    }

private:
    static std::filesystem::path Moved(const std::filesystem::path& file)
    {
        return std::filesystem::path(file) += ".moved";
    }

    std::vector<std::filesystem::path> files;
};

/// While it lives, a file stands where the folder was, until the game sets it aside and makes the folder anew; the
/// folder and all that it held wait beside it, and come back in the new one's place when it goes.
class FileInPlaceOfFolder {
public:
    explicit FileInPlaceOfFolder(std::filesystem::path path) : folder(std::move(path))
    {
        std::filesystem::rename(folder, Moved());
        Engine::Files::Replace(folder, "");
    }

    ~FileInPlaceOfFolder()
    {
        std::filesystem::remove_all(folder);
        std::filesystem::rename(Moved(), folder);
    }

private:
    std::filesystem::path Moved() const { return std::filesystem::path(folder) += ".moved"; }

    std::filesystem::path folder;
};

} // namespace Testing
