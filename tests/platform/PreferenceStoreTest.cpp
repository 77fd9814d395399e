/*
 * Checks that preferences survive in a SQLite file through restarts, failed writes and damage.
 * Restarts are played by opening further stores on the same file, and the fixture can search the
 * raw bytes of the data folder to see what a wipe leaves behind.
 */
#include "platform/PreferenceStore.h"
#include "support/LogRecorder.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

class Store : public testing::Test {
protected:
    bool AnyFileHolds(std::string_view text) const
    {
        std::string all;
        for (const auto& entry : fs::directory_iterator(device.DataFolder())) {
            std::ifstream bytes(entry.path());
            all.append(std::istreambuf_iterator<char>(bytes), {});
        }
        return all.find(text) != all.npos;
    }

    support::TestDevice device;
    support::LogRecorder log;
    fs::path file = device.DataFolder() / "prefs.db";
};

TEST_F(Store, KeepsEachTypeAcrossARestartAndOnlyWhatWasFlushed)
{
    // The explicit length carries the string past its zero byte, where a plain literal would end.
    const std::string awkward("'; DROP TABLE prefs; -- \0 ё", 27);
    {
        PreferenceStore store(file);
        store.SetInt("count", -3);
        store.SetFloat("sum", 2);
        store.SetString("digits", "12");
        store.SetString(awkward, awkward);
        store.SetInt("gone", 1);
        store.Flush();
        // Not flushed yet, so a second store on the file still sees the key. It is gone by the
        // last check because the store writes its pending changes when the block ends.
        store.DeleteKey("gone");
        EXPECT_TRUE(PreferenceStore(file).HasKey("gone"));
    }
    const PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("count"), -3);
    EXPECT_EQ(store.GetFloat("sum"), 2);
    EXPECT_EQ(store.GetString("digits"), "12");
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(Store, AFailedWriteIsLoggedAndRetried)
{
    PreferenceStore store(file);
    sqlite3* rival = nullptr;
    sqlite3_open(file.c_str(), &rival);
    sqlite3_exec(rival, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);

    store.SetInt("coins", 9);
    store.Flush();
    EXPECT_EQ(log.Texts(LogType::Error).size(), 1);

    // Closing the rival ends its open transaction and with it the lock. The store has kept the
    // change, so Flush needs no new SetInt.
    sqlite3_close(rival);
    store.Flush();
    EXPECT_EQ(PreferenceStore(file).GetInt("coins"), 9);
}

TEST_F(Store, ADamagedFileIsSetAsideUntilAWipe)
{
    for (const auto* rubbish : {"first rubbish", "second rubbish"}) {
        // The second round overwrites the good database left by the first, and both pieces of
        // rubbish must survive side by side.
        std::ofstream(file) << rubbish << std::string(200, '!');
        PreferenceStore store(file);
        store.SetString("name", "a secret");
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("name"), "a secret");
    EXPECT_TRUE(AnyFileHolds("first rubbish"));
    EXPECT_TRUE(AnyFileHolds("second rubbish"));

    store.DeleteAll();

    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_FALSE(AnyFileHolds("rubbish"));
    EXPECT_FALSE(AnyFileHolds("a secret"));
    store.SetInt("fresh", 1);
    store.Flush();
    EXPECT_TRUE(PreferenceStore(file).HasKey("fresh"));
}

}
}
