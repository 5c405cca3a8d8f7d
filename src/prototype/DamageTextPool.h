#pragma once

#include "engine/scene/ObjectPool.h"
#include "foundation/Prelude.h"

namespace Vardello::Prototype {

class DamageText;

/// Keeps idle damage texts for reuse, in an engine pool on its own object. One pool serves the run; a second one
/// destroys its own object.
class DamageTextPool final : public Component {
public:
    /// The pool in use, or null.
    static DamageTextPool* Instance();

    /// Copied for every new text; without one, a bare damage text is made. The trailing _ keeps it off the keyword.
    /// Named so because the word itself is taken by the language.
    Template template_;
    int initialSize = 16;
    /// Holds the idle texts under this object; made as the pool starts.
    Ref<ObjectPool::Pool> pool;

    /// An active text at the position.
    DamageText* Get(Vec3 position);
    /// Parks the text for reuse; nothing for none.
    void Return(DamageText* dt);
    /// The pool in use, made when there is none, with the template if one is given.
    static DamageTextPool& EnsureInstance(const Template& fallbackTemplate = {});

private:
    void OnCreate() override;
};

} // namespace Vardello::Prototype
