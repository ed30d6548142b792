#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "drawing/drawing.h"
#include "engine/book_engine.h"
#include "support/book_test.h"
#include "support/judges.h"

namespace tabrix::test {
namespace {

/// These give their elements a namespace prefix.
const std::set<std::string> kRefused = {
    "closedxml-data-table-formula-output.xlsx", "closedxml-outputfile.xlsx",
    "edr-no-dimension-or-cell-reference.xlsx",  "phpspreadsheet-issue-3720.xlsx",
    "phpspreadsheet-namespacenonstd.xlsx",      "poi-59746-no-row-nums.xlsx",
    "poi-style-alternate-content.xlsx"};

/// One line for each cell with a value: sheet, row, column, and "n" with a number or "t" with text in hex.
std::string ListValues(DavoVodu& report) {
    std::ostringstream lines;
    lines.precision(17);
    for (const auto& [sheet, col, row, xf, kind, integer, number, text] : AllCells(report)) {
        if (kind == 0) continue;
        lines << sheet << ' ' << row << ' ' << col << (kind == 1 ? " t" : " n");
        if (kind != 1) lines << (kind == 2 ? number : integer);
        for (const unsigned char c : kind == 1 ? text : "")
            lines << "0123456789abcdef"[c / 16] << "0123456789abcdef"[c % 16];
        lines << '\n';
    }
    return lines.str();
}

/// A plain save copies most parts as they are, which would leave the readers and writers unjudged.
void RewriteEveryTree(const std::string& source, const std::string& result) {
    CXlsxZip package;
    ASSERT_TRUE(package.LoadXmlx(source));
    CXlsxBookData book(package);
    ASSERT_TRUE(book.GetElementData(CXlsxBookData::LoadMode::Plain));
    book.Workbook().SetModify();
    book.ContentTypes().SetModify();
    book.Styles().SetModify();
    book.ForEachWorksheet([](CXlsxSheetData& sheet) {
        sheet.Worksheet().SetModify();
        sheet.LoadOrCreateRels().SetModify();
        if (sheet.Drawing() && sheet.Drawing()->Root()) sheet.Drawing()->Root()->SetModify();
    });
    book.AddSharedString("a string that no book has");
    ASSERT_TRUE(book.SetElementData() && book.SetElementData() && package.SaveXmlx(result));
}

/// Takes the book through the source snapshot and a report document.
void SaveAsPage(const std::string& source, const std::string& result) {
    DavoVodu report;
    ASSERT_EQ(report.ReadBook(source), 0);
    ASSERT_TRUE(report.OpenDocument(result + ".document"));
    report.SetSourceReport();
    const std::int64_t offset = report.LoadSourceReport();
    report.SaveReportFile(result, offset, report.SaveReport());
    EXPECT_EQ(report.get_ErrorNo(), xlErrorNo::None) << result;
}

/// The corpus in slices, which run side by side.
constexpr int kSavedSlices = 6;

class CorpusJudged : public BookTest, public testing::WithParamInterface<int> {};

TEST_P(CorpusJudged, IsReadRightAndSavedWhole) {
    const std::vector<std::string> books = Corpus("books");
    std::vector<std::string> check{"/usr/bin/python3", TestFile("api/check_corpus.py"),
                                   SharedFolder() + "/tools"};
    for (std::size_t i = GetParam(); i < books.size(); i += kSavedSlices) {
        const std::string result = scratch.Path(FileName(books[i]));
        const bool opened = report.OpenBook(result, books[i]) == 0;
        EXPECT_EQ(opened, !kRefused.contains(FileName(books[i]))) << books[i];
        if (!opened) continue;
        WriteFile(result + ".values", ListValues(report));
        report.CloseBook(true);
        EXPECT_EQ(Error(), 0) << books[i];
        RewriteEveryTree(books[i], result + ".rewritten");
        SaveAsPage(books[i], result + ".page");
        check.insert(check.end(), {books[i], result});
    }
    const Output output = RunProgram(check);
    EXPECT_EQ(output.status, 0) << output.text;
}

INSTANTIATE_TEST_SUITE_P(Slice, CorpusJudged, testing::Range(0, kSavedSlices));

using HostileBooks = BookTest;

TEST_F(HostileBooks, AreRefusedOrTakeAValue) {
    SKIP_WITHOUT_SHARED();
    for (const std::string& path : Corpus("hostile")) {
        if (report.OpenBook(saved, path) != 0) {
            EXPECT_EQ(Error(), 1) << path;
            continue;
        }
        report.Cell("B2").set_Str("text");
        report.AddShape(5, 0, 0, -1, -1, 100, 100, {}, 0);
        report.CloseBook(true);
        EXPECT_EQ(Error(), 0) << path;
    }
}

constexpr int kMostSeconds = 5;
constexpr long kMostMebibytes = 512;

/// Reads a book, and fills and saves it when it opens, in a process of its own whose processor time is
/// limited. Gives how that process ended, and its peak memory.
std::pair<int, long> ReadInChild(const std::string& path, const std::string& saved) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit cpu{kMostSeconds, kMostSeconds + 1};
        setrlimit(RLIMIT_CPU, &cpu);
        DavoVodu report;
        if (report.OpenBook(saved, path) == 0) {
            report.Cell("B2").set_Str("text");
            report.CloseBook(true);
        }
        std::_Exit(0);
    }
    int status = -1;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return {-1, 0};
    return {status, usage.ru_maxrss / 1024};
}

TEST_F(HostileBooks, AreReadOrRefusedInBoundedTimeAndMemory) {
    SKIP_WITHOUT_SHARED();
    for (const std::string& path : Corpus("hostile")) {
        const auto [status, mebibytes] = ReadInChild(path, saved);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << path << (WIFSIGNALED(status) ? " ended by signal " + std::to_string(WTERMSIG(status)) : "");
        EXPECT_LE(mebibytes, kMostMebibytes) << path;
    }
}

}  // namespace
}  // namespace tabrix::test
