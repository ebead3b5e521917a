/*
 * Registers the start and end pads, which share one field list and differ only in type.
 */
#include "pieces/controller_level_start.h"

#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(ControllerLevelStart);
VELK_COMPONENT(ControllerLevelEnd);

void PadPiece::Describe(Fields& fields) {
    ConvertingPiece::Describe(fields);
    fields.Add("fixedScale", fixedScale);
}

} // namespace velk
