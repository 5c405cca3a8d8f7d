/*
 * Finds the combo shown on a slot by searching all combos, so the slot stores no link of its own.
 */
#include "legacy/models/combos/ComboSlotsModel.h"

namespace Content::Scripts::DataModels {

ComboSlotModel::ComboSlotModel(Engine::Lifetime lifetime, std::shared_ptr<const ComboSlotEntry> entry,
                               std::shared_ptr<ComboSlotData> data)
    : ChildModel(lifetime, std::move(entry), std::move(data)), onNotEmptySlotClick(lifetime, nullptr),
      onEmptySlotClick(lifetime, nullptr), combo(lifetime, [this] {
          return Utils::Service<CombosModel>::Require().TryFind([this](const ComboModel& candidate) {
              // Unequipped combos also carry key A, so the key alone would not do.
              return candidate.IsEquipped() && candidate.MeleeKey() == SlotType() && candidate.OwnerUnit();
          });
      })
{
}

} // namespace Content::Scripts::DataModels
