/*
 * Drives a report through opening, creating, closing and saving books, from paths, byte spans and
 * streams, and checks return values, error numbers and what lies on disk afterwards. The fixture
 * tests work on one report, so each call starts from the state that the calls before it left, and
 * their order matters. A typical test makes a book at source, opens it, fills a cell, closes it
 * with true to save and reads the result again. The thread test gives each thread a report of its
 * own instead, over a shared template and temporary folder.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "api/books/load_lock.h"
#include "support/book_test.h"
#include "support/judges.h"
#include "support/zip_dates.h"

namespace tabrix::test {
namespace {

using Books = BookTest;
using BooksJudged = BookTest;

// DOS times count in steps of two seconds, so this even second comes back unchanged as 10:20:30 in
// the Python test.
constexpr std::uint32_t kTemplateDate = DosDate(2019, 5, 17, 10, 20, 30);
constexpr const char* kPicturePart = "xl/media/image1.gif";

/// A template with a picture, whose parts are dated kTemplateDate, but for the picture, dated on the day 0
/// that saves used to give, and the drawing, with no date at all.
void MakeDatedBook(const std::string& path) {
    MakeUnusualBook(path, "two-sheets-one-drawing");
    std::map<std::string, std::uint32_t> dates;
    for (const auto& [name, content] : ReadParts(path)) dates[name] = kTemplateDate;
    // The two exceptions have to follow the loop, which sets a date for each part in the book and
    // would overwrite them.
    dates[kPicturePart] = DosDate(1980, 1, 0);
    dates["xl/drawings/drawing1.xml"] = 0;
    RedateFile(path, dates);
}

TEST_F(Books, RefuseBadRequestsWithAnErrorNumber) {
    // Gives the error number only if the call itself returned -1. A call that goes through yields
    // -1, so an error left by an earlier call can't pass for its refusal.
    const auto refused = [&](int result) { return result == -1 ? Error() : -1; };
    EXPECT_EQ(refused(report.OpenBook("", source)), 402);
    EXPECT_EQ(refused(report.CreateBook(std::string(517, 'a'), 1, xlVersion::Version2007)), 401);
    EXPECT_EQ(refused(report.CreateBook(saved, INT32_MAX, xlVersion::Version2007)), 1);
    EXPECT_EQ(refused(report.ReadBook("\xFF")), 34);
    EXPECT_EQ(refused(report.OpenBook(saved, source)), 1);
    EXPECT_EQ(refused(report.OpenBookEmbed(std::span<const std::uint8_t>())), 403);
    // A stream without a buffer is bad from the start, and is refused with the same number as the
    // empty span.
    std::istream noStream(nullptr);
    EXPECT_EQ(refused(report.OpenBookEmbed(noStream)), 403);
    report.CloseBookEx(false, 12345);
    EXPECT_EQ(Error(), 2);
    EXPECT_EQ(report.GetOpenMode(), -1);
    {
        // Held to the end of the block, over both calls: with a wait timeout of 0 the load is
        // refused with 400, with 0x7fffffff it goes through.
        const LoadLock anotherLoad(0);
        report.set_WaitTimeout(0);
        EXPECT_EQ(refused(report.CreateBook(saved, 0, xlVersion::Version2007)), 400);
        report.set_WaitTimeout(0x7fffffff);
        // The missing folder doesn't stop CreateBook. It shows when CloseBook(true) has to write
        // the file, as error 5.
        EXPECT_EQ(report.CreateBook(scratch.Path("no/such/folder"), 0, xlVersion::Version2007), 0);
    }
    EXPECT_EQ(refused(report.ReadBook(source)), 305);
    // The created book is still the current one after the refused ReadBook; asked for with 0
    // sheets, it has 3.
    EXPECT_EQ(report.get_SheetCount(), 3);
    report.CloseBook(true);
    EXPECT_EQ(Error(), 5);
    report.Dispose();
    EXPECT_EQ(refused(report.CreateBook(saved, 1, xlVersion::Version2007)), 1);
}

TEST_F(Books, ThatCannotBeReadWholeAreRefused) {
    // In order: sheetData that isn't closed, no sheetData, a column past XFD, a row past 1048576,
    // a cell without a reference after the last column, a cell whose reference names another row
    // than the one it lies in, a string index past the table, and a row of a foreign namespace.
    for (const char* sheet : {
             "<sheetData><row><c><v>1</v></c></row>",
             "<dimension ref='A1'/>",
             "<sheetData><row><c r='XFE1'/></row></sheetData>",
             "<sheetData><row r='1048577'/></sheetData>",
             "<sheetData><row><c r='XFD1'/><c/></row></sheetData>",
             "<sheetData><row><c r='A2'/></row><row><c/></row></sheetData>",
             "<sheetData><row><c t='s'><v>1</v></c></row></sheetData>",
             "<sheetData><x:row xmlns:x='x'/></sheetData>",
         }) {
        EXPECT_EQ(Open(sheet), -1) << sheet;
        EXPECT_EQ(Error(), 1);
    }
    // Index 0 opens with the same default parts that index 1 was refused with, so it is the index
    // that counts there. With an empty strings part even 0 is refused.
    const char* sheet = "<sheetData><row><c t='s'><v>0</v></c></row></sheetData>";
    EXPECT_EQ(Open(sheet), 0);
    EXPECT_EQ(Open(sheet, {{kStringsPart, ""}}), -1);
    // A strings part that breaks off spoils the book although no cell uses a string.
    EXPECT_EQ(Open("<sheetData/>", {{kStringsPart, "<sst><si>"}}), -1);
}

TEST_F(Books, GoFromStreamToStreamAndLeaveNoFile) {
    MakeBook(source, {});
    const Scratch temporary;
    report.set_TemporaryPath(temporary.Folder());
    std::istringstream input(ReadFile(source));
    // Reading through this stream to its end would throw, and the open must still return 0.
    input.exceptions(std::ios::failbit | std::ios::eofbit);
    ASSERT_EQ(report.OpenBookEmbed(input), 0);
    report.Cell("B1").set_Long(7);
    std::ostringstream output;
    report.CloseBook(true, output);
    EXPECT_EQ(Error(), 0);

    const std::string text = output.str();
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    ASSERT_EQ(report.OpenBookEmbed(bytes), 0);
    EXPECT_EQ(report.Cell("B1").get_Long(), 7);
    // With no buffer behind it the stream takes no bytes, so the save has to report 303 instead of
    // passing silently.
    std::ostream broken(nullptr);
    report.CloseBook(true, broken);
    EXPECT_EQ(Error(), 303);

    // Nothing has been written to saved in this test, so the stream fails to open. The number
    // comes back as the result itself here, not as -1.
    std::ifstream missing(saved);
    EXPECT_EQ(report.OpenBookEmbed(missing), 300);
    ASSERT_EQ(report.OpenBook(source), 0);
    report.CloseBook(false);
    EXPECT_TRUE(temporary.IsEmpty());

    ASSERT_EQ(report.OpenBook(source), 0);
    // Taken while the book is open, to find the file again after the close that keeps it.
    const std::string kept = report.GetFileName();
    report.CloseBook(true);
    EXPECT_EQ(report.ReadBook(kept), 0);
}

TEST_F(Books, ThatAreOnlyReadAreNeverWritten) {
    MakeBook(source, {});
    const std::string before = ReadFile(source);
    ASSERT_EQ(report.ReadBook(source), 0);
    report.set_Long(1);
    report.CloseBook(true);
    EXPECT_EQ(ReadFile(source), before);

    // The counterpart: with a null template the same edit and close do write source, so the
    // unchanged bytes above are owed to ReadBook and not to a lost edit.
    ASSERT_EQ(report.OpenBook(source, nullptr), 0);
    EXPECT_EQ(report.GetOpenMode(), 3);
    report.set_Long(1);
    report.CloseBook(true);
    EXPECT_TRUE(Holds(ReadPart(source, kSheetPart), R"(<c r="A1"><v>1</v></c>)"));
}

TEST_F(Books, KeepTheDatesOfPartsThatStayAsTheyCame) {
    MakeDatedBook(source);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    report.Cell("A2").set_Str("filled");
    // The clock is read on both sides of the save, so a part written by it must be dated between
    // the two. The comparison relies on packed dates growing with time.
    const std::uint32_t before = DosDateNow();
    report.CloseBook(true);
    const std::uint32_t after = DosDateNow();

    const std::map<std::string, std::uint32_t> dates = MemberDates(saved);
    EXPECT_EQ(dates.size(), ReadParts(source).size());
    for (const auto& [name, date] : dates) {
        EXPECT_TRUE(date == kTemplateDate || (date >= before && date <= after))
            << name << ": " << std::hex << date;
    }
    EXPECT_EQ(dates.at("xl/theme/theme1.xml"), kTemplateDate);
    // The sheet was changed by set_Str, and the other two came without a valid date to keep.
    // Having passed the loop above, they must bear the time of the save.
    for (const char* written : {kPicturePart, "xl/drawings/drawing1.xml", kSheetPart}) {
        EXPECT_NE(dates.at(written), kTemplateDate) << written;
    }
}

TEST_F(BooksJudged, HaveDatesThatPythonReads) {
    MakeDatedBook(source);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    report.Cell("A2").set_Str("filled");
    report.CloseBook(true);
    EXPECT_EQ(CheckPackage(saved, source), "");

    const Output template_ = RunProgram({"/usr/bin/python3", TestFile("api/zip_dates.py"), source});
    // The status is in the form that wait gives, with the exit code in the second byte: 1 << 8 is
    // exit code 1. The script has to reject the template first, or its approval of the saved book
    // would prove nothing.
    EXPECT_EQ(template_.status, 1 << 8) << template_.text;
    EXPECT_TRUE(Holds(template_.text, "xl/media/image1.gif: (1980, 1, 0, 0, 0, 0) is no date"));
    const Output dates = RunProgram({"/usr/bin/python3", TestFile("api/zip_dates.py"), saved});
    EXPECT_EQ(dates.status, 0) << dates.text;
    EXPECT_TRUE(Holds(dates.text, "xl/theme/theme1.xml 2019-05-17 10:20:30\n"));
}

TEST_F(Books, StandSideBySideUnderHandles) {
    ASSERT_EQ(Open("<sheetData/>"), 0);
    report.set_Long(1);
    std::uint32_t second = 0;
    std::uint32_t leftOpen = 0;
    ASSERT_EQ(report.OpenBookEx(scratch.Path("left"), source, leftOpen), 0);
    ASSERT_EQ(report.CreateBookEx(scratch.Path("second"), 1, xlVersion::Version2013, second), 0);
    EXPECT_EQ(report.get_Long(), 0);
    report.CloseBookEx(true, second);
    EXPECT_EQ(Error(), 0);
    // Closing the selected book selects no other, so this write fails with 1 although two books
    // are still open.
    report.set_Long(2);
    EXPECT_EQ(Error(), 1);
    report.SelectBook(second);
    EXPECT_EQ(Error(), 2);
    report.SelectBook(0);
    EXPECT_EQ(report.get_Long(), 1);
    report.Dispose();
    EXPECT_TRUE(std::filesystem::exists(scratch.Path("second")));
    // This book was never closed with a save, and Dispose drops it without writing its file.
    EXPECT_FALSE(std::filesystem::exists(scratch.Path("left")));
}

TEST(Threads, FillAndSaveReportsAtOnce) {
    const Scratch folder;
    const Scratch temporary;
    MakeBook(folder.Path("template"), {{kStringsPart, Root("sst", "<si><t>**Number</t></si>")}});
    std::atomic<int> right = 0;
    const auto work = [&](int number) {
        DavoVodu report;
        report.set_TemporaryPath(temporary.Folder());
        for (int round = 0; round < 10; ++round) {
            report.set_KeyWord("**");
            report.set_VarInsertMode(xlVarInsertMode::All);
            std::stringstream result;
            report.OpenBook(folder.Path("template"));
            report.Cell("**Number").set_Str(std::to_string(number));
            report.CloseBook(true, result);
            // Adds 1 for a round whose saved stream opens again and holds the number of its own
            // thread; a mix-up between threads would leave the sum short.
            right += report.OpenBookEmbed(result) == 0 && report.get_Long() == number;
            report.CloseBook(false);
        }
    };
    {
        // The threads join when the vector goes at the end of the block, so the count, 8 threads
        // by 10 rounds, and the folder are looked at after the work is done.
        std::vector<std::jthread> threads;
        for (int number = 1; number <= 8; ++number) threads.emplace_back(work, number);
    }
    EXPECT_EQ(right, 80);
    EXPECT_TRUE(temporary.IsEmpty());
}

}  // namespace
}  // namespace tabrix::test
