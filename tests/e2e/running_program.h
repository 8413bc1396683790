#pragma once

// Tramlix as its users run it: the executable alone in a folder, started there,
// its far ends played by the tests.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "tests/fakes/temp_folder.h"
#include "tests/qt/pty_pair.h"
#include "tests/qt/qt_environment.h"

namespace tramlix::test {

inline bool WaitUntil(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    for (auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(10ms))
        if (done()) return true;
    return done();
}

// QSerialPort's lock file of `device` ("/dev/pts/3": LCK..pts_3 in the first
// lock folder that has it), if there is one.
inline std::optional<std::filesystem::path> LockFileOf(const std::string& device) {
    std::string name = device.rfind("/dev/", 0) == 0 ? device.substr(5) : device;
    std::replace(name.begin(), name.end(), '/', '_');
    for (const char* folder : {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp",
                               "/tmp", "/var/tmp", "/var/lock/lockdev", "/run/lock"}) {
        const auto path = std::filesystem::path(folder) / ("LCK.." + name);
        std::error_code error;
        if (std::filesystem::exists(path, error)) return path;
    }
    return std::nullopt;
}

// Whether process `pid` has `device` open.
inline bool HoldsOpen(int pid, const std::string& device) {
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        if (std::filesystem::read_symlink(entry.path(), error) == device) return true;
    }
    return false;
}

// The program copied into `folder` and started there on a Qt platform
// ("offscreen" unless told); ended with the test.
class Program {
public:
    explicit Program(const std::filesystem::path& folder, const std::string& platform = "offscreen") {
        const auto executable = folder / "tramlix";
        std::filesystem::copy_file(TRAMLIX_EXECUTABLE, executable);
        const pid_t test = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            // A test that dies (a crash, a kill at its time limit) takes the program with it.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != test) ::_exit(127);
            // Nothing of the test's own (the far ends of the ptys) goes with it.
            if (::close_range(3, ~0U, 0) != 0)  // a kernel before 5.9
                for (int fd = 3, end = static_cast<int>(::sysconf(_SC_OPEN_MAX)); fd < end; ++fd) ::close(fd);
            UseQtDefaults(platform.c_str());
            ::chdir("/");  // the program folder is the executable's, not the working folder
            ::execl(executable.c_str(), executable.c_str(), nullptr);
            ::_exit(127);
        }
    }
    ~Program() { Stop(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    int pid() const { return pid_; }
    bool Running() {
        if (pid_ <= 0) return false;
        if (::waitpid(pid_, &status_, WNOHANG) == 0) return true;
        pid_ = -1;  // ended, and reaped
        return false;
    }
    // Sends the signal and waits until the program has ended; one that does not
    // end is killed (and has not ended in order).
    void Stop(int signal = SIGTERM) {
        if (pid_ <= 0) return;
        ::kill(pid_, signal);
        if (WaitUntil([&] { return !Running(); })) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status_, 0);
        pid_ = -1;
    }
    // Ended by returning from main with 0, not killed.
    bool EndedInOrder() const { return pid_ == -1 && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }

private:
    pid_t pid_ = -1;
    int status_ = 0;
};

// A program folder with COM1 and COM2 linked to pseudo-terminals.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        linkComPort(folder.path(), 1, portA.slavePath());
        linkComPort(folder.path(), 2, portB.slavePath());
        hideMachinePorts(folder.path());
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

}  // namespace tramlix::test
