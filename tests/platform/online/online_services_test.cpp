/*
 * Checks links, the installation's identifier and the analytics file against the online fixture,
 * which records opened links and provides a data folder. The rules are that ordinary links must be
 * complete web addresses, that the identifier lives in the data folder, and that the analytics
 * file drops its oldest lines to stay within its cap.
 */
#include "platform/online/analytics_file.h"
#include "platform/online/device.h"
#include "platform/online/links.h"
#include "platform/scene/resources.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/online_test.h"

namespace velk {
namespace {

using testing::ElementsAre;
using OnlineServices = OnlineTest;

TEST_F(OnlineServices, OnlyWebLinksAreOpened) {
    // Besides other schemes, this refuses blanks and line breaks anywhere, text that looks like a
    // command line option, and a scheme with no host behind it.
    for (const char* link : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", " https://example.org",
                             "https://example.org/ --flag", "https://example.org\n", "https://"}) {
        EXPECT_FALSE(WebLinks::Open(link)) << link;
    }
    EXPECT_TRUE(log.Has("The link is not set"));
    EXPECT_TRUE(WebLinks::Open("http://example.org/?a=1&b=$(x)"));
    // Characters that a shell would interpret arrive unchanged.
    EXPECT_THAT(openedLinks, ElementsAre("http://example.org/?a=1&b=$(x)"));
}

TEST_F(OnlineServices, ThePrivacyLinkOpensTheInstalledPageUnlessItIsSet) {
    WebLinks::OpenPrivacyPage();
    Settings::Current().privacyLink = "https://example.org/privacy";
    WebLinks::OpenPrivacyPage();
    // With no link set the page beside the game is opened as a file link, its space written as
    // %20, although WebLinks::Open refuses such links.
    EXPECT_THAT(openedLinks, ElementsAre("file:///opt/my%20games/privacy.html", "https://example.org/privacy"));
    EXPECT_TRUE(Resources::ReadFile("privacy.html"));
}

TEST_F(OnlineServices, EachInstallationHasAnIdentifierOfItsOwn) {
    const std::string first = Device::identifier();
    const TemporaryFolder another;
    DataFolder::Open(another.path());
    EXPECT_NE(Device::identifier(), first);
    // Returning to the first folder brings back the first identifier, so it is stored there and
    // not made anew.
    DataFolder::Open(folder.path());
    EXPECT_EQ(Device::identifier(), first);
}

TEST_F(OnlineServices, TheAnalyticsFileKeepsTheNewestWholeLinesWithinItsCap) {
    constexpr int kEvents = 1500;
    for (int number = 1; number <= kEvents; ++number) {
        // Line breaks in the padding must be escaped for an event to stay on one line; as JSON
        // each takes two characters, so an event exceeds 2000 bytes.
        AnalyticsFile::Append("test", "event", {{"number", number}, {"padding", std::string(1000, '\n')}});
    }
    EXPECT_LE(Files::Read(folder / AnalyticsFile::kName).value().size(), AnalyticsFile::kLargestSize);
    const std::vector<Json> events = EventsOf("test", "event");
    // Has to stop the test if nothing was kept, since front and back need an element.
    ASSERT_GT(events.size(), 100u);
    // With 400 events left, the first must be 1500 + 1 - 400 = 1101, which leaves no room for a
    // gap up to the last.
    EXPECT_EQ(events.front()["number"], Json(kEvents + 1 - static_cast<int>(events.size())));
    EXPECT_EQ(events.back()["number"], Json(kEvents));
}

} // namespace
} // namespace velk
