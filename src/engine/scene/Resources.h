#pragma once

#include "engine/core/Global.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// Shared things that code looks up by name: settings objects, templates, meshes. Each type has names of its own.
namespace Engine::Resources {

template <class T>
using Table = std::map<std::string, std::shared_ptr<T>, std::less<>>;

/// Replaces what the name held.
template <class T>
void Register(std::string name, std::shared_ptr<T> resource)
{
    Global<Table<T>>()[std::move(name)] = std::move(resource);
}

/// Null when there is none.
template <class T>
std::shared_ptr<T> Find(std::string_view name)
{
    const Table<T>& table = Global<Table<T>>();
    const auto entry = table.find(name);
    return entry == table.end() ? nullptr : entry->second;
}

/// Find; on the first call it registers the std::shared_ptr that make returns. This is how templates share a mesh.
template <class T, class Make>
std::shared_ptr<T> FindOrMake(std::string_view name, Make make)
{
    std::shared_ptr<T> resource = Find<T>(name);
    if (!resource) {
        resource = make();
        Register<T>(std::string(name), resource);
    }
    return resource;
}

} // namespace Engine::Resources
