#include <gtest/gtest.h>

#include <random>
#include <string>

#include "pane_model/text_buffer.h"

namespace tramlix {
namespace {

TEST(TextBuffer, AdoptsAWholeTextWithoutCopying) {
    std::string text(1000, 'x');
    const char* bytes = text.data();
    TextBuffer buffer;
    buffer.assign(std::move(text));
    EXPECT_EQ(buffer.view().data(), bytes);
    buffer.append("yz");
    EXPECT_EQ(buffer.view(), std::string(1000, 'x') + "yz");
}

TEST(TextBuffer, FirstChangeOfABigAdoptedTextMayShrinkIt) {
    TextBuffer buffer;
    buffer.assign(std::string(4 << 20, 'x'));
    buffer.replace(0, (4 << 20) - 10, "");
    EXPECT_EQ(buffer.view(), std::string(10, 'x'));
}

TEST(TextBuffer, BytesTakenFromItsOwnText) {
    TextBuffer buffer;
    buffer.assign("abc");
    buffer.append(buffer.view());  // moves into growable memory on the way
    EXPECT_EQ(buffer.view(), "abcabc");
    const std::string big(3 << 20, 'y');
    buffer.append(big);
    buffer.append(buffer.view().substr(0, 4));  // the block grows, and may move
    EXPECT_EQ(buffer.size(), 6 + big.size() + 4);
    EXPECT_EQ(buffer.view().substr(buffer.size() - 4), "abca");
    buffer.replace(1, 2, buffer.view().substr(3, 3));
    EXPECT_EQ(buffer.view().substr(0, 6), "aabcab");
}

// Room made for a known size takes the text without a move; past it the text
// grows intact, also from a block of its own that spans large pages.
TEST(TextBuffer, ReservedRoomTakesTheTextInPlace) {
    for (const std::size_t size : {std::size_t{100}, (std::size_t{3} << 20) + 5}) {
        SCOPED_TRACE(size);
        TextBuffer buffer;
        buffer.reserve(size);
        EXPECT_EQ(buffer.capacity(), size);
        std::string model;
        for (std::size_t i = 0; model.size() < size; ++i)
            model += std::string(std::min<std::size_t>(7 + i % 900, size - model.size()), char('a' + i % 26));
        const char* bytes = nullptr;
        for (std::size_t at = 0; at < model.size(); at += 1000) {
            buffer.append(std::string_view(model).substr(at, 1000));
            if (!bytes) bytes = buffer.view().data();
        }
        EXPECT_EQ(buffer.view().data(), bytes);
        EXPECT_EQ(buffer.capacity(), size);
        buffer.reserve(size / 2);  // room enough already: nothing changes
        EXPECT_EQ(buffer.view().data(), bytes);
        buffer.append("past");
        model += "past";
        EXPECT_GT(buffer.capacity(), size);
        EXPECT_TRUE(buffer.view() == model);
    }
}

TEST(TextBuffer, ReserveMovesAnAdoptedTextIntoGrowableMemory) {
    TextBuffer buffer;
    buffer.reserve(0);
    EXPECT_EQ(buffer.capacity(), 0u);
    buffer.assign("adopted");
    buffer.reserve(3);  // never less than the text
    EXPECT_EQ(buffer.capacity(), 7u);
    buffer.reserve(20);
    EXPECT_EQ(buffer.capacity(), 20u);
    buffer.append("!");
    EXPECT_EQ(buffer.view(), "adopted!");
}

// A move hands over the very bytes, with their warmer; the buffer moved from is
// empty and takes a text again.
TEST(TextBuffer, MovesHandOverTheBytesAsTheyAre) {
    const std::size_t big = std::size_t{40} << 20;
    TextBuffer built;
    built.reserve(big);
    built.append(std::string(big - 10, 'b'));
    const char* bytes = built.view().data();

    TextBuffer taken(std::move(built));
    EXPECT_EQ(taken.view().data(), bytes);
    EXPECT_EQ(built.size(), 0u);
    built.append("again");
    EXPECT_EQ(built.view(), "again");

    TextBuffer pane;
    pane.assign(std::string(big, 'o'));  // given up as the new text comes
    pane = std::move(taken);
    EXPECT_EQ(pane.view().data(), bytes);
    EXPECT_EQ(taken.capacity(), 0u);
    pane.append(std::string(20, 'c'));  // past the room: grows, warmed as before
    EXPECT_TRUE(pane.view() == std::string(big - 10, 'b') + std::string(20, 'c'));

    TextBuffer grown;
    grown.append("small, grown");
    grown = std::move(pane);
    EXPECT_EQ(grown.size(), big + 10);
    pane.assign("x");
    EXPECT_EQ(pane.view(), "x");
}

// Random edits against a std::string doing the same, across many growth steps.
TEST(TextBuffer, EditsMatchAPlainString) {
    std::mt19937 random(7);
    TextBuffer buffer;
    std::string model;
    for (int step = 0; step < 3000; ++step) {
        const std::string bytes(random() % 9000, static_cast<char>('a' + step % 26));
        switch (random() % 10) {
            case 0: {
                const std::size_t pos = model.empty() ? 0 : random() % model.size();
                const std::size_t removed = random() % 50;
                buffer.replace(pos, removed, bytes.substr(0, 5));
                model.replace(pos, std::min(removed, model.size() - pos), bytes.substr(0, 5));
                break;
            }
            case 1:
                if (step % 500 == 1) {
                    buffer.assign(bytes);
                    model = bytes;
                }
                break;
            default:
                buffer.append(bytes);
                model += bytes;
        }
        ASSERT_EQ(buffer.size(), model.size()) << step;
    }
    EXPECT_TRUE(buffer.view() == model);
    EXPECT_TRUE(buffer.startsWithAt(model.size(), ""));
    EXPECT_FALSE(buffer.startsWithAt(model.size() + 1, ""));
}

// Big texts given up are freed aside; the texts that follow are whole.
TEST(TextBuffer, BigTextsGivenUpLeaveTheNextWhole) {
    TextBuffer buffer;
    buffer.assign(std::string(std::size_t{40} << 20, 'a'));
    buffer.assign("");
    EXPECT_EQ(buffer.size(), 0u);
    buffer.assign(std::string(std::size_t{40} << 20, 'b'));
    buffer.append("c");  // grown: the grown copy goes the same way
    buffer.assign(std::string(std::size_t{40} << 20, 'd'));
    buffer.assign("xy");
    buffer.append("z");
    EXPECT_EQ(buffer.view(), "xyz");
}

}  // namespace
}  // namespace tramlix

namespace tramlix {
namespace {

// Faulting pages in ahead of the writer never changes what the memory reads.
TEST(PageWarmer, WarmedMemoryKeepsWhatIsWritten) {
    std::string text;
    text.reserve(std::size_t{48} << 20);
    {
        PageWarmer warmer;
        warmer.Follow(text.data(), text.capacity(), 0);
        std::string chunk(4096, '\0');
        for (std::size_t i = 0; text.size() + chunk.size() <= text.capacity(); ++i) {
            chunk.assign(chunk.size(), static_cast<char>('a' + i % 26));
            text.append(chunk);
            warmer.Reached(text.size());
        }
        warmer.Release();
    }
    for (std::size_t at = 0; at < text.size(); at += 4096)
        ASSERT_EQ(text[at], static_cast<char>('a' + at / 4096 % 26)) << at;
}

TEST(TextBuffer, GrowsPastTheWarmersThresholdIntact) {
    TextBuffer buffer;
    std::string model;
    for (int i = 0; model.size() < (std::size_t{40} << 20); ++i) {
        const std::string bytes(100000 + i, static_cast<char>('a' + i % 26));
        buffer.append(bytes);
        model += bytes;
    }
    EXPECT_TRUE(buffer.view() == model);
}

}  // namespace
}  // namespace tramlix
