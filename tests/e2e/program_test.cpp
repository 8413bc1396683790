// Tramlix as its users run it: the executable alone in a folder, COMn links to
// pseudo-terminals, a settings file; the test plays the devices on the far ends.
#include <gtest/gtest.h>

#include "tests/e2e/running_program.h"

namespace tramlix::test {
namespace {

TEST_F(ProgramTest, LogsAndBridgesWhatBothDevicesSend) {
    Settings("DualPort=1\r\nLineMonitor=1\r\nDataLogMode=1\r\n");
    WriteFile(folder / "Log.Txt", "from an earlier run");
    const std::string before = ReadFile(folder / "MivraComm.ini");
    Program program(folder.path());
    ASSERT_TRUE(WaitUntil([&] { return StartedUp() && ReadFile(folder / "Log.Txt").empty(); }));

    portA.write("ping\r\n");
    EXPECT_EQ(Collect(portB, 6), "ping\r\n");
    portB.write(std::string("pong\0\xFF", 6));
    EXPECT_EQ(Collect(portA, 6), std::string("pong\0\xFF", 6));

    const std::string log = "\r\n[PORT A ]   Line: 0\r\nping\r\n\r\n[PORT B ]   Line: 1\r\n" +
                            std::string("pong\0\xFF", 6);
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(folder / "Log.Txt") == log; }))
        << ReadFile(folder / "Log.Txt");
    EXPECT_TRUE(program.Running());
    program.Stop();
    EXPECT_EQ(ReadFile(folder / "MivraComm.ini"), before) << "nothing is written at exit";
}

TEST_F(ProgramTest, SinglePortModeLeavesPortBAlone) {
    Settings("LineMonitor=1\r\n");
    Program program(folder.path());
    ASSERT_TRUE(WaitUntil([&] { return StartedUp(); }));
    portA.write("abc");
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(folder / "Log.Txt") == "abc"; }));
    EXPECT_FALSE(HoldsOpen(program.pid(), portB.slavePath())) << "no Port B object";
    EXPECT_TRUE(HoldsOpen(program.pid(), portA.slavePath()));
    EXPECT_EQ(portB.readAvailable(), "") << "nothing forwarded";
    EXPECT_TRUE(program.Running());
}

// Closed from outside, the program ends in order: everything received is in the
// log, and both ports are closed, so their lock files are gone.
class ClosedFromOutside : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClosedFromOutside, LeavesTheLogCompleteAndNoLockFiles) {
    Settings("DualPort=1\r\n");
    const std::string before = ReadFile(folder / "MivraComm.ini");
    Program program(folder.path());
    ASSERT_TRUE(WaitUntil([&] { return StartedUp(); }));
    // The program's lock files (one left by a program that was killed may be there first).
    for (const PtyPair* port : {&portA, &portB}) {
        std::string owner;
        EXPECT_TRUE(WaitUntil([&] {
            const auto lock = LockFileOf(port->slavePath());
            owner = lock ? ReadFile(*lock) : "";
            return owner.substr(0, owner.find('\n')) == std::to_string(program.pid());
        })) << port->slavePath() << " locked by " << owner;
    }
    std::string sent;
    for (PtyPair* port : {&portA, &portB}) {
        std::string bytes;
        for (int i = 0; i < 100; ++i) bytes += "block " + std::to_string(i) + std::string("\0\xFF\r\n", 4);
        port->write(bytes);
        sent += bytes;
        ASSERT_TRUE(WaitUntil([&] { return ReadFile(folder / "Log.Txt").size() == sent.size(); }));
    }

    program.Stop(GetParam());
    EXPECT_TRUE(program.EndedInOrder());
    const std::string log = ReadFile(folder / "Log.Txt");
    EXPECT_TRUE(log == sent) << log.size() << " bytes of " << sent.size();
    for (const PtyPair* port : {&portA, &portB})
        EXPECT_FALSE(LockFileOf(port->slavePath()).has_value()) << port->slavePath();
    EXPECT_EQ(ReadFile(folder / "MivraComm.ini"), before) << "nothing is written at exit";
}

INSTANTIATE_TEST_SUITE_P(Signals, ClosedFromOutside, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) -> std::string {
                             switch (info.param) {
                             case SIGTERM: return "SIGTERM";
                             case SIGHUP: return "SIGHUP";
                             default: return "SIGINT";
                             }
                         });

}  // namespace
}  // namespace tramlix::test
