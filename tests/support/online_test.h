#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/storage/json.h"
#include "support/frames.h"
#include "support/paths.h"

namespace velk {

/// A fresh data folder with the online services running, on a UTC clock that moves only when the test moves it.
class OnlineTest : public testing::Test {
protected:
    OnlineTest();
    ~OnlineTest() override;

    /// Runs a session of the game in a process of its own, then takes over the data folder as it was left.
    void AfterAnEarlierRun(const std::function<void()>& session);
    void VisitBackground();

    /// The data of each event that a service has written to the analytics file.
    std::vector<Json> EventsOf(std::string_view service, std::string_view event) const;

    TemporaryFolder folder;
    CapturedLog log;
    DateTime now{2031, 4, 9, 8};
    std::vector<std::string> openedLinks;
};

void PrintTo(const Json& json, std::ostream* out);

} // namespace velk
