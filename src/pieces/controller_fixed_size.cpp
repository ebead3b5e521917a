/*
 * Registers the marker and adds its fixedScale to the fields it describes.
 */
#include "pieces/controller_fixed_size.h"

#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(ControllerFixedSize);

void ControllerFixedSize::Describe(Fields& fields) {
    ControllerGeneric::Describe(fields);
    fields.Add("fixedScale", fixedScale);
}

} // namespace velk
