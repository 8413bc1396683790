/*
 * Tests pure functions that turn memory texts into numbers and paths: the MemAvailable line of a
 * meminfo text, cgroup membership lines of v1 and v2, the chain of cgroup levels up to the root,
 * the room left under a cgroup limit, and one key of a stat text. The texts are passed as strings,
 * so no files are read. A last test checks RequireMemoryFor, which throws PlatformError with a
 * sized message when a request would not leave 64 MiB spare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/system_memory_texts.h"
#include "workspace/memory_room.h"

namespace tramlix {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

// 1048576 bytes.
constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

// The figure is in kB, so the result is it times 1024; a missing MemAvailable line or a
// non-numeric value gives nullopt.
TEST(MemoryTexts, MemAvailableInBytes) {
    EXPECT_THAT(memory_texts::MemAvailable("MemTotal:       32768000 kB\n"
                                           "MemFree:         1000000 kB\n"
                                           "MemAvailable:   22194936 kB\n"
                                           "Buffers:          123456 kB\n"),
                Optional(std::uint64_t{22194936} * 1024));
    EXPECT_EQ(memory_texts::MemAvailable("MemTotal: 1 kB\nMemFree: 1 kB\n"), std::nullopt) << "an old kernel";
    EXPECT_EQ(memory_texts::MemAvailable("MemAvailable: lots kB\n"), std::nullopt);
}

// v1 beside v2 (hybrid), pure v2, and v1 with the memory controller joined to others.
TEST(MemoryTexts, CgroupPathsOfEachVersion) {
    // The v1 path comes from the line whose controller list holds "memory" as a whole name, and
    // the v2 path from the line with an empty list ("0::").
    const std::string hybrid =
        "9:name=systemd:/\n5:devices:/\n4:memory:/process_api/a76e\n1:cpu:/\n0::/\n";
    EXPECT_THAT(memory_texts::CgroupV1MemoryPath(hybrid), Optional(std::string("/process_api/a76e")));
    EXPECT_THAT(memory_texts::CgroupV2Path(hybrid), Optional(std::string("/")));

    const std::string v2 = "0::/user.slice/user-1000.slice/session-2.scope\n";
    EXPECT_THAT(memory_texts::CgroupV2Path(v2), Optional(std::string("/user.slice/user-1000.slice/session-2.scope")));
    EXPECT_EQ(memory_texts::CgroupV1MemoryPath(v2), std::nullopt);

    const std::string joined = "7:cpu,memory,cpuacct:/docker/f00d\n3:memory_extra:/other\n";
    EXPECT_THAT(memory_texts::CgroupV1MemoryPath(joined), Optional(std::string("/docker/f00d")));
    EXPECT_EQ(memory_texts::CgroupV2Path(joined), std::nullopt);
    // "memory_extra" is not "memory", so no v1 path is found.
    EXPECT_EQ(memory_texts::CgroupV1MemoryPath("3:memory_extra:/other\n"), std::nullopt);
    EXPECT_EQ(memory_texts::CgroupV2Path(""), std::nullopt);
}

TEST(MemoryTexts, CgroupLevelsFromItselfUpToTheRoot) {
    EXPECT_THAT(memory_texts::CgroupLevels("/a/b/c"), ElementsAre("/a/b/c", "/a/b", "/a", "/"));
    // A trailing slash is dropped before walking up.
    EXPECT_THAT(memory_texts::CgroupLevels("/a/"), ElementsAre("/a", "/"));
    EXPECT_THAT(memory_texts::CgroupLevels("/"), ElementsAre("/"));
}

struct RoomCase {
    const char* limit;
    const char* usage;
    // nullopt when no room can be worked out, such as with no limit or an unreadable number.
    std::optional<std::uint64_t> room;
};

TEST(MemoryTexts, CgroupRoomIsTheLimitLessTheUsage) {
    // A limit of "max", empty texts or a malformed number give nullopt; usage above the limit
    // gives 0 rather than wrapping.
    for (const RoomCase& c : {RoomCase{"1073741824\n", "1000000000\n", 73741824},
                              RoomCase{"1000\n", "4000\n", 0},  // over its limit: nothing left
                              RoomCase{"max\n", "1000\n", std::nullopt},
                              RoomCase{"9223372036854771712\n", "3799969792\n", 9223372036854771712 - 3799969792},
                              RoomCase{"", "", std::nullopt},  // no such file
                              RoomCase{"12ab\n", "1\n", std::nullopt}})
        EXPECT_EQ(memory_texts::CgroupRoom(c.limit, c.usage), c.room) << c.limit << " less " << c.usage;
}

// Usage counts the file cache that the kernel drops before it refuses memory:
// what was read lately (a hex view's file) leaves the room as it was.
TEST(MemoryTexts, CgroupRoomLeavesOutTheCacheItCanDrop) {
    // StatValue matches a key only as a whole word and gives 0 when it is absent.
    const std::string_view stat = "anon 700000000\nfile 300000000\ninactive_file 250000000\n"
                                  "active_file 50000000\ntotal_inactive_file 9\n";
    EXPECT_EQ(memory_texts::StatValue(stat, "inactive_file"), 250000000u);
    EXPECT_EQ(memory_texts::StatValue(stat, "total_inactive_file"), 9u);
    EXPECT_EQ(memory_texts::StatValue(stat, "inactive"), 0u) << "a key only whole";
    EXPECT_EQ(memory_texts::StatValue("", "inactive_file"), 0u) << "no such file";
    // The third argument is cache that can be dropped, taken off the usage: 1000000000 -
    // (1000000000 - 250000000) = 250000000. Here 400 less 900 would be negative, so usage counts
    // as zero and the room is the whole limit of 1000.
    EXPECT_EQ(memory_texts::CgroupRoom("1000000000", "1000000000", 250000000), 250000000u);
    EXPECT_EQ(memory_texts::CgroupRoom("1000", "400", 900), 1000u) << "never below no usage";
}

// A text is built only where it leaves 64 MiB for the rest of the program; a
// small one always is.
TEST(MemoryRoom, RefusesWhatWouldNotLeaveRoomForTheRest) {
    // 1000 MiB plus the 64 MiB reserve is exactly 1064 MiB, so it passes. An unknown amount
    // available never refuses, and anything under 1 MiB passes even with nothing available.
    EXPECT_NO_THROW(RequireMemoryFor(1000 * kMiB, "The result", 1064 * kMiB));
    EXPECT_NO_THROW(RequireMemoryFor(1000 * kMiB, "The result", std::nullopt));
    EXPECT_NO_THROW(RequireMemoryFor(kMiB - 1, "The result", 0));
    try {
        RequireMemoryFor(1000 * kMiB + 1, "The result", 1064 * kMiB);
        ADD_FAILURE() << "no refusal";
    } catch (const PlatformError& error) {
        // One byte over 1000 MiB plus the reserve is reported rounded up as 1065 MiB.
        EXPECT_STREQ(error.what(), "The result needs 1065 MiB of memory, but only 1064 MiB are available");
    }
    // A request of exactly 1 MiB is no longer small, so with nothing available it is refused.
    EXPECT_THROW(RequireMemoryFor(kMiB, "The result", 0), PlatformError);
}

}  // namespace
}  // namespace tramlix
