#pragma once

#include <memory>

namespace Content::Scripts::UI::Helpers {

/// The model in its slot, held as a share so that a window or view never outlives it.
template <class Model>
std::shared_ptr<Model> SharedModel(Model& model)
{
    return std::static_pointer_cast<Model>(model.shared_from_this());
}

} // namespace Content::Scripts::UI::Helpers
