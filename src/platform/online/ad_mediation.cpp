/*
 * Keeps the one provider in use, and makes the house ads on first demand while none is set.
 */
#include "platform/online/ad_mediation.h"

#include "platform/online/house_ads.h"

namespace velk {
namespace {

std::unique_ptr<AdMediation> current;

} // namespace

AdMediation& AdMediation::Current() {
    if (!current) current = std::make_unique<HouseAds>();
    return *current;
}

void AdMediation::Use(std::unique_ptr<AdMediation> provider) {
    current = std::move(provider);
}

} // namespace velk
