// The memory checks see the display's text: in their builds the room past the
// text's end is off limits, so a read there is a finding. Asked of the checker
// that runs the test; without one there is nothing to ask.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pane_model/text_buffer.h"

#if defined(__SANITIZE_ADDRESS__)
#define TRAMLIX_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRAMLIX_TEST_ASAN 1
#endif
#endif
#ifdef TRAMLIX_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif
#if __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#define TRAMLIX_TEST_VALGRIND 1
#endif

namespace tramlix {
namespace {

// Whether the checker running the test lets the byte at `at` be read; nothing
// when no checker runs.
std::optional<bool> Readable(const char* at) {
#ifdef TRAMLIX_TEST_ASAN
    return !__asan_address_is_poisoned(at);
#endif
#ifdef TRAMLIX_TEST_VALGRIND
    char bits = 0;
    switch (VALGRIND_GET_VBITS(at, &bits, 1)) {
    case 1: return true;
    case 3: return false;  // not addressable
    default: break;
    }
#endif
    (void)at;
    return std::nullopt;
}

TEST(TextBufferChecked, TheRoomPastTheEndIsOffLimits) {
    TextBuffer text;
    text.append("abcd");
    const char* bytes = text.view().data();
    if (!Readable(bytes)) GTEST_SKIP() << "no memory checker runs this test";
    EXPECT_TRUE(*Readable(bytes + 3));
    EXPECT_FALSE(*Readable(bytes + 4));
    text.replace(0, 2, "");  // shorter: the bytes it gave up are off limits again
    EXPECT_TRUE(*Readable(bytes + 1));
    EXPECT_FALSE(*Readable(bytes + 2));
    text.append(std::string(100, 'e'));
    EXPECT_TRUE(*Readable(bytes + 101));
    EXPECT_FALSE(*Readable(bytes + 102));

    TextBuffer big;  // grown past its first room: the new block is marked too
    big.append(std::string(std::size_t{3} << 20, 'f'));
    EXPECT_TRUE(*Readable(big.view().data() + big.size() - 1));
    EXPECT_FALSE(*Readable(big.view().data() + big.size()));
}

}  // namespace
}  // namespace tramlix
