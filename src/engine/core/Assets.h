#pragma once

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

namespace Engine {

/// A mistake in an asset; the message names the file and the place. During start-up it ends the program.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON asset that knows where it is, so that every failed read names its file and place.
/// As, Get and Read take bool, int, float, double, std::string, Vec2, Vec3 (arrays), Color ("#RRGGBB[AA]") and
/// std::vector of std::string, int or float.
class AssetNode {
public:
    /// The root of a document; name stands for its file in messages.
    AssetNode(Json document, std::string name);

    /// The member, which must exist.
    AssetNode operator[](std::string_view key) const;
    std::optional<AssetNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Raw().Find(key) != nullptr; }
    /// The elements of this array.
    std::vector<AssetNode> Items() const;
    /// The elements of an array member; none when the member is absent.
    std::vector<AssetNode> Items(std::string_view key) const;
    /// The members of this object, in order; each one's Key is its name.
    std::vector<AssetNode> Members() const;
    const std::string& Key() const { return key; }

    template <class T>
    T As() const;

    /// The member, which must exist, as a T.
    template <class T>
    T Get(std::string_view member) const
    {
        return (*this)[member].As<T>();
    }

    /// The member, or the fallback when it is absent.
    template <class T>
    T Get(std::string_view member, T fallback) const
    {
        return Has(member) ? Get<T>(member) : fallback;
    }

    /// Overwrites the field when the member is present.
    template <class T>
    void Read(std::string_view member, T& field) const
    {
        if (Has(member))
            field = Get<T>(member);
    }

    /// The position of this string among the names, which must hold it: how an enumeration is read.
    std::size_t IndexIn(std::span<const std::string_view> names) const;
    /// Fails when this object has a member that is not listed, which catches misspelt keys.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// The same, for a list of keys made at run time.
    void AllowOnly(std::span<const std::string_view> keys) const;
    /// Throws an AssetError about this place.
    [[noreturn]] void Fail(std::string_view problem) const;
    const Json& Raw() const { return *value; }

private:
    AssetNode Child(const Json& child, std::string childKey, std::string_view step) const;

    std::shared_ptr<const Json> value;
    std::string file;
    std::string place;
    std::string key;
};

namespace Assets {

/// The assets folder beside the running program.
std::filesystem::path Folder();
/// Loads a file by its path below the assets folder; throws AssetError.
AssetNode Load(std::string_view path);
/// Loads every .json file of a folder below the assets folder, in name order; none when the folder is absent.
std::vector<AssetNode> LoadFolder(std::string_view path);

} // namespace Assets

} // namespace Engine
