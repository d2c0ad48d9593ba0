/*
 * Checks that records are kept in the right folder, read back exactly, and survive damage, a full
 * disk and a process killed while saving. The last two need a process of their own, one because
 * its limits cannot be lifted again and the other because it is killed. The parent then reads the
 * record, which must be whole.
 */
#include "platform/Store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Random.h"
#include "platform/headless/Headless.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// At 50,000 characters the record is far above the size limit set below, and writing it takes long
// enough for a kill to land in the middle.
Json recordOf(char filling) {
    return {{"text", std::string(50000, filling)}};
}

TEST(Store, LivesUnderTheUsersDataFolder) {
    const TemporaryFolder folder;
    setenv("HOME", folder.path().c_str(), 1);
    // An empty XDG_DATA_HOME counts as not set, so the second case falls back to .local/share
    // under HOME.
    const std::vector<std::pair<std::string, std::string>> cases{{folder.path() / "data", "data/gravenhold/r.json"},
                                                                 {"", ".local/share/gravenhold/r.json"}};
    for (const auto& [dataHome, file] : cases) {
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        EXPECT_TRUE(Store::ofUser().write("r", {{"volume", 0.7000000000000001}}));
        EXPECT_EQ(Json::parse(std::ifstream(folder.path() / file))["volume"], 0.7000000000000001);
    }
}

TEST(Store, SetsADamagedRecordAside) {
    // An empty file, a record cut short, an array instead of an object, a number too large for a
    // double, and very deep nesting. All five must read as an empty object, without an exception
    // or a crash.
    for (const std::string& text : {std::string(), std::string("{\"a\": 1"), std::string("[1]"),
                                    std::string("{\"a\": 1e999}"), std::string(200000, '[')}) {
        const TemporaryFolder folder;
        const Store store(folder.path());
        std::ofstream(folder.path() / "r.json") << text;
        EXPECT_EQ(store.read("r"), Json::object());
        EXPECT_TRUE(store.write("r", {{"a", 2}}));
        EXPECT_EQ(fs::file_size(folder.path() / "r.json.damaged"), text.size());
    }
}

TEST(Store, AFullDiskLeavesTheOldRecord) {
    const TemporaryFolder folder;
    const Store store(folder.path());
    store.write("r", recordOf('a'));
    const auto writeWithLittleRoom = [&] {
        const rlimit room{1000, 1000};
        // The signal has to be ignored before anything is written. By default it kills the process
        // at the limit; ignored, it lets the write fail with an error that the store can report.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        // The exit code is turned round: 0 means that write reported the failure. _exit leaves
        // without running the parent's exit handlers in the child.
        _exit(store.write("r", recordOf('b')) ? 1 : 0);
    };
    EXPECT_EXIT(writeWithLittleRoom(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(store.read("r"), recordOf('a'));
}

TEST(Store, AKillInTheMiddleOfASaveLeavesTheOldRecordOrTheNew) {
    const TemporaryFolder folder;
    const Store store(folder.path());
    store.write("r", recordOf('a'));
    const std::array records{recordOf('a'), recordOf('b')};
    Random random;
    int caughtWriting = 0;
    for (int round = 0; round < 1000; ++round) {
        // A file left by the last kill would end the wait below before the new saver has written
        // anything.
        fs::remove(folder.path() / "r.json.new");
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The loop never ends, so the child cannot fall through into the rest of the test. The
            // parity of the round decides which record it writes first.
            for (int i = round;; ++i) store.write("r", records[i % 2]);
        }
        // However slowly the saver starts, it is killed soon after it has begun to write.
        for (int wait = 0; !fs::exists(folder.path() / "r.json.new") && wait < 10000; ++wait) usleep(100);
        // The random delay spreads the kills over different moments of a save.
        usleep(random.below(2000));
        kill(saver, SIGKILL);
        // Only once the child has been collected is it certain that nothing writes any more, so
        // the checks must come after this.
        waitpid(saver, nullptr, 0);
        caughtWriting += fs::exists(folder.path() / "r.json.new") ? 1 : 0;
        const Json found = store.read("r");
        ASSERT_TRUE(found == records[0] || found == records[1]) << "round " << round;
    }
    // Some four in ten kills land while a new record is being written; without them the test would prove nothing.
    EXPECT_GT(caughtWriting, 150);
}

}  // namespace
}  // namespace gh
