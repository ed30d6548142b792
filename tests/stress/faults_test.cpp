// Whatever fails, the old file stays as it was, no other file is left, and the next book can be loaded.
#include <filesystem>
#include <sstream>

#include "stress/out_of_memory.h"
#include "support/book_test.h"
#include "support/file_size_limit.h"

namespace tabrix::test {
namespace {

// No buffer is set up, so the first character read or written throws. What is thrown is an int,
// which a handler for std::exception does not catch.
struct ThrowingBuffer final : std::streambuf {
    int_type underflow() override { throw 1; }
    int_type overflow(int_type) override { throw 1; }
};

class Faults : public BookTest {
protected:
    void SetUp() override {
        MakeBook(source, {});
        content = ReadFile(source);
        WriteFile(saved, "old");
        // Temporary files go where FileCount counts them, so one left behind is noticed.
        report.set_TemporaryPath(scratch.Folder());
        report.set_WaitTimeout(0);
    }

    void TearDown() override {
        EXPECT_TRUE(ReadFile(saved) == "old");
        // The template and the old file.
        EXPECT_EQ(FileCount(), 2);
        EXPECT_EQ(report.ReadBook(source), 0);
    }

    int FileCount() const { return std::distance(std::filesystem::directory_iterator(scratch.Folder()), {}); }

    /// Goes on after an exception, as a careless caller would. Tells whether every call succeeded.
    bool OpenFillAndSave() {
        bool sound = true;
        const auto attempt = [&](const auto& call) {
            try {
                call();
                // One failure marks the whole run as failed. Exceptions other than bad_alloc pass
                // through and fail the test.
                sound &= Error() == 0;
            } catch (const std::bad_alloc&) {
                sound = false;
            }
        };
        attempt([&] { report.OpenBookEmbed(saved, input); });
        attempt([&] { report.Pos(1, 1).set_Str("two\nlines"); });
        attempt([&] { report.set_BackColor(Color{1, 2, 3}); });
        attempt([&] { report.Pos(2, 1).set_Func("=B2&A1"); });
        attempt([&] { report.RowCopy(1, 2); });
        attempt([&] { report.AddShape(5, 0, 0, -1, -1, 9, 9, {}, 0); });
        attempt([&] { report.CloseBook(true); });
        return sound;
    }

    std::string content;
    std::istringstream input;
    std::ostringstream output;
};

TEST_F(Faults, AFullDisk) {
    // First no room at all, then half the template's size, so that writing can begin before it
    // fails.
    for (const std::size_t room : {std::size_t{0}, content.size() / 2}) {
        input.str(content);
        const FileSizeLimit limit(room);
        EXPECT_EQ(report.OpenBookEmbed(saved, input), 300);

        ASSERT_EQ(report.OpenBook(saved, source), 0);
        report.CloseBook(true);
        EXPECT_EQ(Error(), 5);

        ASSERT_EQ(report.OpenBook(source), 0);
        report.CloseBook(true, output);
        EXPECT_EQ(Error(), 5);
    }
    // A failed save must not have sent part of a book to the caller's stream.
    EXPECT_EQ(output.str(), "");
}

TEST_F(Faults, ATemporaryFolderThatTakesNoFile) {
    report.set_TemporaryPath("/proc");  // not even from root
    input.str(content);
    EXPECT_EQ(report.OpenBookEmbed(saved, input), 300);

    ASSERT_EQ(report.OpenBook(source), 0);
    report.CloseBook(true, output);
    EXPECT_EQ(Error(), 5);
    report.set_TemporaryPath(scratch.Folder());
}

TEST_F(Faults, AStreamThatThrows) {
    // With goodbit the stream swallows the buffer's exception and sets badbit; with badbit it also
    // throws it on to its user. Both must end in the same error codes.
    for (const auto passedOn : {std::ios::goodbit, std::ios::badbit}) {
        ThrowingBuffer buffer;
        std::iostream stream(&buffer);
        stream.exceptions(passedOn);
        EXPECT_EQ(report.OpenBookEmbed(saved, stream), 300);

        ASSERT_EQ(report.OpenBook(source), 0);
        report.CloseBook(true, stream);
        EXPECT_EQ(Error(), 303);
    }
}

/// The parameter tells whether memory stays short.
class FaultsOfMemory : public Faults, public testing::WithParamInterface<bool> {};

// Fails the first allocation, then the second, and so on, until a pass ends before its turn comes.
// If the sequence makes 100 allocations, the passes with after from 0 to 99 are struck, and the
// one with 100 runs clear and ends the loop.
TEST_P(FaultsOfMemory, AtEachAllocationInTurn) {
    input.str(content);
    ASSERT_TRUE(OpenFillAndSave());
    const Parts whole = ReadParts(saved);

    bool struck = true;
    for (int after = 0; struck; ++after) {
        WriteFile(saved, "old");
        input.str(content);
        bool sound = false;
        {
            // The fault must end before the checks below, which allocate memory themselves.
            const OutOfMemory fault(after, GetParam());
            sound = OpenFillAndSave();
            struck = fault.HasStruck();
        }
        // A pass may be struck and still succeed, where the failed allocation was made up for;
        // then the file must be complete.
        ASSERT_TRUE(sound ? ReadParts(saved) == whole : ReadFile(saved) == "old")
            << "after " << after << " allocations";
        ASSERT_EQ(FileCount(), 2) << "after " << after << " allocations";
        ASSERT_TRUE(sound || struck) << "error " << Error();
    }
    // The last pass saved a book, but TearDown expects the old content.
    WriteFile(saved, "old");
}

INSTANTIATE_TEST_SUITE_P(Lasting, FaultsOfMemory, testing::Bool());

}  // namespace
}  // namespace tabrix::test
