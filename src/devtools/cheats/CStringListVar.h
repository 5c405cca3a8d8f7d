#pragma once

#include "devtools/console/ConsoleVariable.h"

namespace Vardello::Cheats {

/// A console variable that holds one of a fixed list of texts, at first the first.
class CStringListVar final : public ConsoleVariable {
public:
    CStringListVar(std::string name, std::vector<std::string> values)
        : ConsoleVariable(std::move(name), values.empty() ? "" : values.front()), values(std::move(values))
    {
    }

    std::vector<std::string> AvailableValues() const override { return values; }

private:
    std::vector<std::string> values;
};

} // namespace Vardello::Cheats
