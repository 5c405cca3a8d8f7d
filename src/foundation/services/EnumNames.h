#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vardello::Utils {

/// The names of an enum class's members, taken from the compiler, so that the declaration is all there is to write.
/// It finds the values from 0 to 127, and -1, in that order.
template <class T>
class EnumNames {
public:
    EnumNames() = delete;

    /// Throws std::out_of_range for a value that has no name.
    static const std::string& GetName(T value)
    {
        for (const auto& [name, member] : Values())
            if (member == value)
                return name;
        throw std::out_of_range("No name for the enum value " + std::to_string(static_cast<int>(value)));
    }

    /// Case matters. Throws std::out_of_range for an unknown name.
    static T GetValue(std::string_view name)
    {
        for (const auto& [memberName, member] : Values())
            if (memberName == name)
                return member;
        throw std::out_of_range("No enum value named '" + std::string(name) + "'");
    }

    /// The member that an AssetNode names; a wrong name fails with the node's place.
    template <class Node>
    static T Read(const Node& node)
    {
        std::vector<std::string_view> names;
        for (const auto& entry : Values())
            names.push_back(entry.first);
        return Values()[node.IndexIn(names)].second;
    }

    /// Every name with its value.
    static const std::vector<std::pair<std::string, T>>& Values()
    {
        static const auto values = Discover(std::make_integer_sequence<int, 128>());
        return values;
    }

    /// Every value.
    static std::vector<T> All()
    {
        std::vector<T> members;
        for (const auto& entry : Values())
            members.push_back(entry.second);
        return members;
    }

private:
    template <int... Numbers>
    static std::vector<std::pair<std::string, T>> Discover(std::integer_sequence<int, Numbers...>);
};

namespace EnumDetail {

template <auto... Values>
const char* Signature()
{
    return __PRETTY_FUNCTION__;
}

/// The member name of each value in a Signature, or nothing for a value that is only a number.
std::vector<std::string> ParseSignature(std::string_view signature);

} // namespace EnumDetail

template <class T>
template <int... Numbers>
std::vector<std::pair<std::string, T>> EnumNames<T>::Discover(std::integer_sequence<int, Numbers...>)
{
    static_assert(std::is_enum_v<T> && !std::is_convertible_v<T, int>, "EnumNames needs an enum class");
    const T candidates[] = {static_cast<T>(Numbers)..., static_cast<T>(-1)};
    const std::vector<std::string> names =
        EnumDetail::ParseSignature(EnumDetail::Signature<static_cast<T>(Numbers)..., static_cast<T>(-1)>());

    std::vector<std::pair<std::string, T>> members;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty())
            members.emplace_back(names[i], candidates[i]);
    return members;
}

} // namespace Vardello::Utils

namespace Vardello {
using Utils::EnumNames;
}
