// Tramlix as its users run it: the executable alone in a folder, COMn links to
// pseudo-terminals, a settings file; the test plays the devices on the far ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/fakes/temp_folder.h"
#include "tests/qt/pty_pair.h"

namespace tramlix::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 60s;

bool WaitUntil(const std::function<bool()>& done) {
    for (auto end = std::chrono::steady_clock::now() + kPatience;
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(10ms))
        if (done()) return true;
    return done();
}

// The program copied into `folder` and started there; ended with the test.
class Program {
public:
    explicit Program(const std::filesystem::path& folder) {
        const auto executable = folder / "tramlix";
        std::filesystem::copy_file(TRAMLIX_EXECUTABLE, executable);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::chdir("/");  // the program folder is the executable's, not the working folder
            ::execl(executable.c_str(), executable.c_str(), nullptr);
            ::_exit(127);
        }
    }
    ~Program() { Stop(); }
    bool Running() { return pid_ > 0 && ::waitpid(pid_, &status_, WNOHANG) == 0; }
    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, &status_, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
};

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        linkComPort(folder.path(), 1, portA.slavePath());
        linkComPort(folder.path(), 2, portB.slavePath());
    }
    void Settings(std::string_view options) {
        WriteFile(folder / "MivraComm.ini",
                  "[MivraComm]\r\npar5=1\r\npar4=9600\r\npar3=n\r\npar2=8\r\npar1=1\r\npar0=0\r\n"
                  "InBuff=2048\r\nOutBuff=2048\r\npar25=2\r\npar24=9600\r\npar23=n\r\npar22=8\r\n"
                  "par21=1\r\npar20=0\r\nInBuff2=2048\r\nOutBuff2=2048\r\n" +
                      std::string(options));
    }
    // The receive log exists once start-up has opened the ports.
    bool StartedUp() { return std::filesystem::exists(folder / "Log.Txt"); }
    static std::string Collect(PtyPair& pty, std::size_t size) {
        std::string bytes;
        WaitUntil([&] {
            bytes += pty.readAvailable();
            return bytes.size() >= size;
        });
        return bytes;
    }

    TempFolder folder;
    PtyPair portA, portB;
};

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
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(portB.readAvailable(), "") << "no Port B object, nothing forwarded";
    EXPECT_TRUE(program.Running());
}

}  // namespace
}  // namespace tramlix::test
