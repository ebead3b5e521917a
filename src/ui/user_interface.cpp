#include "ui/user_interface.h"

#include "platform/scene/scene.h"

namespace velk {

VELK_COMPONENT(UserInterface);

UserInterface* UserInterface::GetInstance() {
    return Scene::FindOnce(instance, "UI");
}

} // namespace velk
