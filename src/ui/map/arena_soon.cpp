/*
 * Sets up a block whose slots are numbered without regard to the last level, and handles its
 * centre along with the shared parts.
 */
#include "ui/map/arena_soon.h"

#include "platform/scene/fields.h"
#include "ui/map/scroll_levels.h"

namespace velk {

VELK_COMPONENT(ArenaSoon);

void ArenaSoon::Describe(Fields& fields) {
    Arena::Describe(fields);
    fields.Add("centerBg", centerBg).Required();
    fields.Add("centerLabel", centerLabel).Required();
}

void ArenaSoon::Init() {
    InitTitle();
    // The buttons are named but given no level number or mode, unlike in the base's Init.
    for (int slot = 0; slot < kSlots; ++slot) NumberSlot(slot);
}

void ArenaSoon::SetParenting() {
    Arena::SetParenting();
    MoveToLayer(ScrollLevels::kBackgrounds, {centerBg});
    MoveToLayer(ScrollLevels::kLabels, {centerLabel});
}

void ArenaSoon::UpdateVisibility() {
    Arena::UpdateVisibility();
    ApplyVisibility({centerBg, centerLabel});
}

} // namespace velk
