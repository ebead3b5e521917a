/*
 * Holds only the component macros of two classes defined in the header.
 */
#include "ui/widgets/buttons.h"

namespace velk {

VELK_COMPONENT(InvisibleButton);
VELK_COMPONENT(GenericButton);

} // namespace velk
