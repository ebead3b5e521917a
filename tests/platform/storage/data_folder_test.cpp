/*
 * Checks where the data folder lies, that one process at a time can hold it, and how settings are
 * read from it or from a named file. The environment variables, files and second process are real,
 * and the opened folder and loaded settings are shared by the whole process.
 */
#include "platform/storage/data_folder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/paths.h"

namespace velk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, FollowsXdg) {
    ::setenv("HOME", "/home/ada", 1);
    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), "/data/velkorinth");
    ::setenv("XDG_DATA_HOME", "relative", 1);
    // The XDG base directory specification has relative paths ignored, so the default below HOME
    // applies.
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/ada/.local/share/velkorinth");
}

TEST(DataFolder, IsRefusedWhileAnotherCopyHoldsItAndFreeOnceThatIsKilled) {
    const TemporaryFolder folder;
    const std::string path = folder / "made/on/demand";
    const pid_t otherCopy = ::fork();
    // The child stops itself once it holds the folder, and the parent waits for that stop, so no
    // sleep is needed. SIGKILL later leaves the child no chance to clean up: its hold must end
    // with the process.
    if (otherCopy == 0) {
        DataFolder::Open(path);
        ::raise(SIGSTOP);
        ::_exit(0);
    }
    // A failed fork gives -1, and kill(-1, SIGKILL) below would hit every process this user may
    // signal.
    ASSERT_GT(otherCopy, 0);
    ::waitpid(otherCopy, nullptr, WUNTRACED);
    EXPECT_THAT([&] { DataFolder::Open(path); }, ThrowsMessage<StorageError>(HasSubstr("already running")));

    ::kill(otherCopy, SIGKILL);
    ::waitpid(otherCopy, nullptr, 0);
    EXPECT_NO_THROW(DataFolder::Open(path));
}

TEST(Settings, ComeFromTheDataFolderUnlessAFileIsNamed) {
    const TemporaryFolder folder;
    DataFolder::Open(folder.path());
    EXPECT_NO_THROW(Settings::Load());
    // A missing file is fine at the default place but an error once it is named.
    EXPECT_THROW(Settings::Load(folder / "missing.yaml"), StorageError);

    // May be empty but has to exist, because a certificate file that is missing is refused.
    Files::Write(folder / "ca.pem", "");
    Files::Write(folder / "settings.yaml",
                 "consentHost: example.org:8443\nconsentCaFile: ca.pem\nreachable: false\nprivacyLink:\n"
                 "packageId: org.example.ball\nstoreLink: https://example.org/details?id={id}\n");
    Settings::Load();
    const Settings& settings = Settings::Current();
    EXPECT_EQ(settings.consentHost, "example.org:8443");
    EXPECT_EQ(settings.consentCaFile, DataFolder::PathOf("ca.pem"));
    // The package id takes the place of {id}.
    EXPECT_EQ(settings.StorePage(), "https://example.org/details?id=org.example.ball");
    EXPECT_FALSE(settings.reachable);
}

TEST(Settings, AMistakeIsReportedWithItsLine) {
    const TemporaryFolder folder;
    const std::string file = folder / "mine.yaml";
    for (auto [line, reason] : {std::pair{"consentHots: a", "consentHots: unknown key"},
                                {"consentHost: https://example.org", "consentHost: expected a host name"},
                                {"consentHost: a@b/c", "consentHost: expected"},
                                {"consentHost: [a]", "consentHost: expected"},
                                {"consentCaFile: missing.pem", "consentCaFile: expected a file"},
                                {"adAppKey: 1234ABCD", "adAppKey: expected eight"},
                                {"privacyLink: file:///etc/passwd", "privacyLink: expected an http"},
                                {"reachable: maybe", "reachable: expected true or false"},
                                {"adsPerHour: 2", "adsPerHour: set twice"},
                                {"a: b: c", ""}}) {
        Files::Write(file, std::string("# Mine\nadsPerHour: 1\n") + line + "\n");
        EXPECT_THAT([&] { Settings::Load(file); }, ThrowsMessage<StorageError>(HasSubstr(file + ":3: " + reason)));
    }
}

} // namespace
} // namespace velk
