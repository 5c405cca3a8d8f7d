#pragma once

#include "legacy/core/Formatters.h"

#include <map>
#include <vector>

namespace Content::Scripts::Utils {

/// The formatters and resolvers that a composite answers from, in order.
using FormatterList = std::vector<std::shared_ptr<const IFormatter>>;
using ResolverList = std::vector<std::shared_ptr<const IFormatterResolver>>;

/// Answers from a list of formatters, first match first; then from a list of resolvers, in order. Each answer, none
/// included, is kept for good, and once it has answered it takes no other lists.
class CompositeResolver final : public IFormatterResolver {
public:
    /// Throws std::logic_error after the first lookup.
    void Install(FormatterList formatters, ResolverList resolvers);
    const IFormatter* GetFormatter(std::type_index type) const override;

private:
    FormatterList formatters;
    ResolverList resolvers;
    mutable std::map<std::type_index, const IFormatter*> answers;
};

/// Primitive values, texts and date-times, each alone, optional, as an array and as a list.
std::shared_ptr<const IFormatterResolver> BuiltinResolver();
/// The engine's vectors as arrays of their components: a Vec3 is three float 32 values, x, y, z.
std::shared_ptr<const IFormatterResolver> EngineTypesResolver();

} // namespace Content::Scripts::Utils
