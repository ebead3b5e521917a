/*
 * Sets up the online services on a temporary data folder and a clock read from the fixture, and
 * reads back what they wrote. The clock and the folder are in place before the services start, and
 * the scene is cleared before the folder closes.
 */
#include "support/online_test.h"

#include <cstdlib>
#include <sstream>

#include "platform/online/analytics_file.h"
#include "platform/online/online.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace velk {

OnlineTest::OnlineTest() {
    UtcClock::SetSource([this] { return now; });
    DataFolder::Open(folder.path());
    const auto open = [this](const std::string& link) {
        openedLinks.push_back(link);
        return true;
    };
    Online::Start({.resourcesFolder = "/opt/my games", .openLink = open, .clockIsSimulated = true});
}

OnlineTest::~OnlineTest() {
    Scene::Clear();
    DataFolder::Close();
    // The source captured this fixture, so it must not outlive it.
    UtcClock::SetSource({});
}

// The session runs in the child process of a death test, so its changes in memory are lost and its
// files remain. The parent closes the folder first and reopens it afterwards, to read what the
// child left.
void OnlineTest::AfterAnEarlierRun(const std::function<void()>& session) {
    DataFolder::Close();
    const auto run = [&] {
        DataFolder::Open(folder.path());
        session();
        // Leaves without running destructors, so the child does not clean up after itself, and
        // turns failed expectations into an exit code that fails the parent's assertion.
        std::_Exit(HasFailure() ? 1 : 0);
    };
    ASSERT_EXIT(run(), testing::ExitedWithCode(0), "");
    DataFolder::Open(folder.path());
}

void OnlineTest::VisitBackground() {
    Scene::EnterBackground();
    Scene::LeaveBackground();
}

std::vector<Json> OnlineTest::EventsOf(std::string_view service, std::string_view event) const {
    std::vector<Json> events;
    // A file that cannot be read counts as empty and yields no events.
    std::istringstream lines(Files::Read(folder / AnalyticsFile::kName).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const Json entry = Json::Parse(line).value();
        if (entry["service"] == service && entry["event"] == event) events.push_back(entry["data"]);
    }
    return events;
}

void PrintTo(const Json& json, std::ostream* out) {
    *out << json.ToString();
}

} // namespace velk
