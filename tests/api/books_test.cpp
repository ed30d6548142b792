#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "api/books/load_lock.h"
#include "support/book_test.h"

namespace tabrix::test {
namespace {

using Books = BookTest;

TEST_F(Books, RefuseBadRequestsWithAnErrorNumber) {
    const auto refused = [&](int result) { return result == -1 ? Error() : -1; };
    EXPECT_EQ(refused(report.OpenBook("", source)), 402);
    EXPECT_EQ(refused(report.CreateBook(std::string(517, 'a'), 1, xlVersion::Version2007)), 401);
    EXPECT_EQ(refused(report.CreateBook(saved, INT32_MAX, xlVersion::Version2007)), 1);
    EXPECT_EQ(refused(report.ReadBook("\xFF")), 34);
    EXPECT_EQ(refused(report.OpenBook(saved, source)), 1);
    EXPECT_EQ(refused(report.OpenBookEmbed(std::span<const std::uint8_t>())), 403);
    std::istream noStream(nullptr);
    EXPECT_EQ(refused(report.OpenBookEmbed(noStream)), 403);
    report.CloseBookEx(false, 12345);
    EXPECT_EQ(Error(), 2);
    EXPECT_EQ(report.GetOpenMode(), -1);
    {
        const LoadLock anotherLoad(0);
        report.set_WaitTimeout(0);
        EXPECT_EQ(refused(report.CreateBook(saved, 0, xlVersion::Version2007)), 400);
        report.set_WaitTimeout(0x7fffffff);
        EXPECT_EQ(report.CreateBook(scratch.Path("no/such/folder"), 0, xlVersion::Version2007), 0);
    }
    EXPECT_EQ(refused(report.ReadBook(source)), 305);
    EXPECT_EQ(report.get_SheetCount(), 3);
    report.CloseBook(true);
    EXPECT_EQ(Error(), 5);
    report.Dispose();
    EXPECT_EQ(refused(report.CreateBook(saved, 1, xlVersion::Version2007)), 1);
}

TEST_F(Books, ThatCannotBeReadWholeAreRefused) {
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
    const char* sheet = "<sheetData><row><c t='s'><v>0</v></c></row></sheetData>";
    EXPECT_EQ(Open(sheet), 0);
    EXPECT_EQ(Open(sheet, {{kStringsPart, ""}}), -1);
    EXPECT_EQ(Open("<sheetData/>", {{kStringsPart, "<sst><si>"}}), -1);
}

TEST_F(Books, GoFromStreamToStreamAndLeaveNoFile) {
    MakeBook(source, {});
    const Scratch temporary;
    report.set_TemporaryPath(temporary.Folder());
    std::istringstream input(ReadFile(source));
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
    std::ostream broken(nullptr);
    report.CloseBook(true, broken);
    EXPECT_EQ(Error(), 303);

    std::ifstream missing(saved);
    EXPECT_EQ(report.OpenBookEmbed(missing), 300);
    ASSERT_EQ(report.OpenBook(source), 0);
    report.CloseBook(false);
    EXPECT_TRUE(temporary.IsEmpty());

    ASSERT_EQ(report.OpenBook(source), 0);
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

    ASSERT_EQ(report.OpenBook(source, nullptr), 0);
    EXPECT_EQ(report.GetOpenMode(), 3);
    report.set_Long(1);
    report.CloseBook(true);
    EXPECT_TRUE(Holds(ReadPart(source, kSheetPart), R"(<c r="A1"><v>1</v></c>)"));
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
    report.set_Long(2);
    EXPECT_EQ(Error(), 1);
    report.SelectBook(second);
    EXPECT_EQ(Error(), 2);
    report.SelectBook(0);
    EXPECT_EQ(report.get_Long(), 1);
    report.Dispose();
    EXPECT_TRUE(std::filesystem::exists(scratch.Path("second")));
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
            right += report.OpenBookEmbed(result) == 0 && report.get_Long() == number;
            report.CloseBook(false);
        }
    };
    {
        std::vector<std::jthread> threads;
        for (int number = 1; number <= 8; ++number) threads.emplace_back(work, number);
    }
    EXPECT_EQ(right, 80);
    EXPECT_TRUE(temporary.IsEmpty());
}

}  // namespace
}  // namespace tabrix::test
