/*
 * Checks that a preference store keeps its values through saves, disk failures and damaged files.
 * Failures come from a disk that passes operations on to the real one until a chosen one is
 * reached. Results are read back through another store on the same file, so that what counts is
 * what reached the disk and not what the first store remembers.
 */
#include "platform/storage/preference_store.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/storage/data_folder.h"
#include "support/frames.h"
#include "support/paths.h"

namespace velk {
namespace {

/// Makes the nth of its operations fail. A failing write gets half its bytes through, as on a disk that fills up.
class FailingDisk : public Disk {
public:
    explicit FailingDisk(int failingOperation) : countdown(failingOperation) {}

    bool hasFailed() const { return countdown < 0; }

    std::error_code Create(const std::string& path, int& handle) override {
        return Fails() ? full : Disk::Create(path, handle);
    }
    std::error_code Write(int handle, std::string_view bytes) override {
        if (!Fails()) return Disk::Write(handle, bytes);
        Disk::Write(handle, bytes.substr(0, bytes.size() / 2));
        return full;
    }
    std::error_code Sync(int handle) override { return Fails() ? full : Disk::Sync(handle); }
    std::error_code Close(int handle) override {
        // Closes the handle even when a failure is then reported, so the test does not leak it.
        const std::error_code error = Disk::Close(handle);
        return Fails() ? full : error;
    }
    std::error_code Rename(const std::string& from, const std::string& to) override {
        return Fails() ? full : Disk::Rename(from, to);
    }
    std::error_code SyncFolder(const std::string& path) override { return Fails() ? full : Disk::SyncFolder(path); }

private:
    // True for one operation: starting at 2, the countdown lets two pass, fails the third at 0 and
    // is negative from then on, so a retry on the same disk succeeds.
    bool Fails() { return countdown-- == 0; }

    const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
    int countdown;
};

class Preferences : public testing::Test {
protected:
    void StoreLives(int lives) {
        PreferenceStore store(file);
        store.SetInt("lives", lives);
        ASSERT_TRUE(store.Save());
    }

    std::optional<int> StoredLives() { return PreferenceStore(file).GetInt("lives"); }

    TemporaryFolder folder;
    // Initialised from folder, which therefore has to be declared first.
    const std::string file = folder / "preferences.json";
    CapturedLog log;
};

TEST_F(Preferences, KeepTheirValuesAndTypesAcrossASave) {
    PreferenceStore store(file);
    store.SetInt("int", -2147483647 - 1);
    store.SetFloat("whole", 3);
    store.SetFloat("float", 21.370001f);
    store.SetFloat("nan", NAN);
    store.SetString("text", "a\"b\\\n|é");
    store.SetInt("gone", 1);
    store.Remove("gone");
    EXPECT_FALSE(PreferenceStore(file).Has("int"));
    ASSERT_TRUE(store.Save());

    const PreferenceStore loaded(file);
    EXPECT_EQ(loaded.GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(loaded.GetFloat("whole"), 3);
    EXPECT_EQ(loaded.GetFloat("float"), 21.370001f);
    EXPECT_EQ(loaded.GetString("text"), "a\"b\\\n|é");
    EXPECT_FALSE(loaded.Has("gone") || loaded.Has("nan"));
    // Types are not converted: the float 3 must not come back as an int, so the file has to tell
    // the two apart.
    EXPECT_FALSE(loaded.GetInt("whole") || loaded.GetFloat("int") || loaded.GetString("int"));
}

TEST_F(Preferences, AFailureAtAnyStepOfASaveLeavesTheOldStoreOrTheNewAndIsMadeUpFor) {
    int step = 0;
    // Fails the first operation, then the second, and so on, until a save gets by with no more
    // than step operations and goes through.
    for (;; ++step) {
        SCOPED_TRACE(step);
        StoreLives(1);
        FailingDisk disk(step);
        PreferenceStore store(file, disk);
        store.SetInt("lives", 2);
        const bool saved = store.Save();
        ASSERT_NE(saved, disk.hasFailed());
        if (saved) break;

        // Either is right, since the failure may come before or after the new store takes the old
        // one's place.
        EXPECT_TRUE(StoredLives() == 1 || StoredLives() == 2);
        EXPECT_FALSE(Files::Exists(file + ".damaged-1") || Files::Exists(file + ".tmp"));
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(StoredLives(), 2);
    }
    // Create, write, sync, close, rename and folder sync make at least six. A failed save logs one
    // error, hence as many errors as steps.
    EXPECT_GE(step, 6);
    EXPECT_THAT(log.errors, AllOf(testing::SizeIs(step), Each(testing::HasSubstr("No space left on device"))));
}

TEST_F(Preferences, ADamagedStoreIsSetAsideAndTheLastGoodCopyUsed) {
    int number = 0;
    for (const std::string& damage : {std::string("{\"lives\": 4"), std::string(), std::string(300, '\0'),
                                      std::string("[1]"), std::string("{\"lives\": {}}")}) {
        // The number is both the value stored and the suffix expected: each damaged file gets the
        // next one, so earlier ones are kept.
        StoreLives(++number);
        Files::Write(file, damage);
        // Opening the store is what sets the damaged file aside, so this has to precede the check
        // below.
        EXPECT_EQ(StoredLives(), number);
        EXPECT_EQ(Files::Read(file + ".damaged-" + std::to_string(number)), damage);
    }
}

TEST_F(Preferences, ADamagedStoreThatCouldNotBeSetAsideIsNotOverwritten) {
    StoreLives(7);
    Files::Write(file, "damaged");
    // The very first operation fails, which is the attempt to set the damaged file aside. Save has
    // to try that again before it writes, or the damaged bytes would be lost.
    FailingDisk disk(0);
    PreferenceStore store(file, disk);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Files::Read(file + ".damaged-1"), "damaged");
    EXPECT_EQ(StoredLives(), 7);
}

TEST_F(Preferences, AreSavedWhenTheDataFolderCloses) {
    DataFolder::Open(folder.path());
    PreferenceStore::Shared().SetInt("lives", 9);
    DataFolder::Close();
    // The shared store keeps its file in the open data folder, under the name this fixture uses.
    EXPECT_EQ(StoredLives(), 9);
}

} // namespace
} // namespace velk
