/*
 * Manages the small record through which references learn that their target is gone; it is made on
 * first need and deleted by its last holder.
 */
#include "platform/core/ref.h"

#include <stdexcept>

namespace velk {

const Tracked& Tracked::Forever() {
    static const struct : Tracked {
    } forever;
    return forever;
}

Tracked::~Tracked() {
    if (!life) return;
    // This must come before the release, which may delete the record.
    life->alive = false;
    Release(life);
}

void Tracked::Expire() {
    if (!life) life = new Life;
    life->alive = false;
}

Tracked::Life* Tracked::Hold() const {
    if (!life) life = new Life;
    ++life->holders;
    return life;
}

void Tracked::Release(Life* life) {
    if (--life->holders == 0) delete life;
}

void Tracked::FailOnEmpty() {
    throw std::logic_error("followed a reference that is unset or whose target is gone");
}

} // namespace velk
