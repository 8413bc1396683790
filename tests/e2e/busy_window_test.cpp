// The program's window busy with a long step while data comes in and the system
// asks it to end: the device is read meanwhile, and the log ends complete.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <optional>
#include <thread>

#include "tests/e2e/held_window_thread.h"
#include "tests/e2e/running_program.h"

namespace tramlix::test {
namespace {

// What a pseudo-terminal holds at most between its two ends, with room to spare:
// a write of this much beyond some bytes returns only once they have been read.
constexpr std::size_t kMoreThanThePtyHolds = std::size_t{1} << 20;

std::string Records(int count) {
    std::string records;
    char record[16];
    for (int i = 0; i < count; ++i) {
        std::snprintf(record, sizeof record, "#%05d\r\n", i);
        records += record;
    }
    return records;
}

void DiscardWhatWaits(PtyPair& pty) {
    char sink[65536];
    pollfd poller{pty.slaveFd(), POLLIN, 0};
    if (::poll(&poller, 1, 100) == 1) (void)!::read(pty.slaveFd(), sink, sizeof sink);
}

TEST_F(ProgramTest, BytesReceivedWhileTheWindowIsBusyAreLoggedWhenItIsClosed) {
    Settings("");
    Program program(folder.path());
    ASSERT_TRUE(WaitUntil([&] { return StartedUp() && HoldsOpen(program.pid(), portA.slavePath()); }));
    portA.write("start");
    ASSERT_TRUE(WaitUntil([&] { return ReadFile(folder / "Log.Txt") == "start"; }));

    const std::string trickle = Records(1000);
    std::string fence(kMoreThanThePtyHolds, '\0');
    for (std::size_t i = 0; i < fence.size(); ++i) fence[i] = static_cast<char>('a' + i % 26);
    std::atomic<bool> fenced{false};
    std::thread writer;
    {
        std::optional<HeldWindowThread> held;
        try {
            held.emplace(program.pid());
        } catch (const TracingForbidden& forbidden) {
            GTEST_SKIP() << "this machine cannot hold the window's thread: " << forbidden.what();
        }
        for (std::size_t at = 0; at < trickle.size(); at += 8) portA.write(trickle.substr(at, 8));
        // Once this is through, every byte of the trickle has been taken from the device.
        writer = std::thread([&] {
            portA.write(fence);
            fenced = true;
        });
        const bool taken = WaitUntil([&] { return fenced.load(); });
        EXPECT_TRUE(taken) << "nothing read the device while the window was busy";
        EXPECT_EQ(ReadFile(folder / "Log.Txt"), "start") << "the window's thread was not held";
        ::kill(program.pid(), SIGTERM);  // the request waits for the window's thread
    }
    while (!fenced) DiscardWhatWaits(portA);  // a program that does not read would leave the writer stuck
    writer.join();

    ASSERT_TRUE(WaitUntil([&] { return !program.Running(); }));
    EXPECT_TRUE(program.EndedInOrder());
    const std::string log = ReadFile(folder / "Log.Txt");
    const std::string sent = "start" + trickle + fence;
    EXPECT_GE(log.size(), 5 + trickle.size()) << "bytes received before the end are missing";
    EXPECT_TRUE(sent.starts_with(log)) << "the log is not what was sent, in order";
}

}  // namespace
}  // namespace tramlix::test
