// What stood in the way of a file the user named is told by the error's kind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "platform/user_file.h"
#include "tests/fakes/file_size_limit.h"
#include "tests/fakes/temp_folder.h"
#include "tests/fakes/thrown_kind.h"
#include "tests/fakes/leased_file.h"
#include "workspace/save_print.h"

namespace tramlix::test {
namespace {

// The FIFO and the leased file must exist before any case runs, so a failure to make either stops
// the test instead of reporting a wrong kind.
TEST(UserFileErrors, AnOpeningSaysWhatStoodInItsWay) {
    TempFolder folder;
    WriteFile(folder / "plain", "");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    LeasedFile held(folder / "held", "x");
    // Without a lease the Busy case could not arise, so a file system that refuses leases ends the
    // test here.
    ASSERT_TRUE(held.leased()) << "the file system of the temporary folder refuses leases";
    struct Case {
        const char* name;
        std::function<void()> open;
        ErrorKind kind;
    };
    // A path below a regular file counts as Missing for opening and for saving alike, while a
    // folder and a FIFO count as General.
    const Case cases[] = {
        {"missing", [&] { UserFile::OpenToRead(folder / "none"); }, ErrorKind::Missing},
        {"below a file", [&] { UserFile::OpenToAppend(folder / "plain" / "x"); }, ErrorKind::Missing},
        {"saved below a file", [&] { WriteToTextFile(folder / "plain" / "x", "d"); }, ErrorKind::Missing},
        {"another program's", [&] { UserFile::OpenToRead(folder / "held"); }, ErrorKind::Busy},
        {"a folder", [&] { UserFile::OpenToRead(folder.path()); }, ErrorKind::General},
        {"a FIFO", [&] { UserFile::OpenToAppend(folder / "fifo"); }, ErrorKind::General},
    };
    for (const Case& c : cases) EXPECT_EQ(ThrownKind(c.open), c.kind) << c.name;
}

// The file size limit stops the save part way, as a full disk would.
TEST(UserFileErrors, AWriteThatFailsIsOneOfInputOrOutput) {
    TempFolder folder;
    // The lambda returns 0 only when writing 65536 bytes under a 4096-byte limit throws
    // InputOutput; any other kind gives 1.
    const int failed = ExitCodeUnderFileSizeLimit(4096, [&] {
        const auto kind = ThrownKind([&] { WriteToTextFile(folder / "big.txt", std::string(65536, 'x')); });
        return kind == ErrorKind::InputOutput ? 0 : 1;
    });
    EXPECT_EQ(failed, 0);
}

}  // namespace
}  // namespace tramlix::test
