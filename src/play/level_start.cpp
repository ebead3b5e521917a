/*
 * Describes the start pad's one field, a reference to its particles.
 */
#include "play/level_start.h"

#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(LevelStart);

void LevelStart::Describe(Fields& fields) {
    fields.Add("particles", particles);
}

} // namespace velk
