#pragma once

#include "content/fighters/FighterBuild.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Vardello::Content {

/// What one kind of fighter looks like, made from the files of assets/fighters:
///
/// - looks.json gives each key a "build", an optional "scale", the pieces that it will "wear", and their "colors";
///   or just the key of another look.
/// - builds.json gives each build the stretch of every body part.
/// - pieces.json lists the shapes of each piece, in the space of the part that they are "on". Those on a limb, and
/// those
///   marked "pair", are written for the right side and repeated on the left.
/// - colors.json gives the colours that a look leaves out. A colour is "#RRGGBB" or the name of another.
struct FighterLook {
    FighterBuild build;
    /// Modelled around the build's joints.
    std::shared_ptr<const Mesh> mesh;

    /// Made on first use, then shared. Throws AssetError for an unknown key or a mistake in the files.
    static std::shared_ptr<const FighterLook> Named(std::string_view key);
    static std::vector<std::string> Keys();
};

} // namespace Vardello::Content
