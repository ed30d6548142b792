// Rows, cells and sheets copied from a sheet whose rows and cells use namespaces of their own, into sheets
// that don't declare them or give their prefixes to other namespaces.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "support/book_test.h"
#include "support/judges.h"
#include "support/parsed_parts.h"

namespace tabrix::test {
namespace {

constexpr const char* kPrefixedBook = "cells-of-a-namespace-of-their-own";
constexpr const char* kFoo = "{urn:example:foo}";
constexpr const char* kDescent =
    "{http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac}dyDescent=0.25";

/// Where the copied rows and cells of the first sheet come to lie.
struct Road {
    const char* name;
    std::function<void(DavoVodu&)> copy;
    std::string part;
    /// Of A1, the first cell that is copied.
    std::string first, right, below;
    bool rows = false;
};

std::string RowOfCell(const std::string& cell) {
    return cell.substr(cell.find_first_of("0123456789"));
}

/// The lines of check_namespaces.py that the copy of a road must give.
std::vector<std::string> ExpectedLines(const Road& road) {
    const std::string in = road.part + ' ';
    std::vector<std::string> lines{in + road.first + ' ' + kFoo + "kind=number ignorable"};
    if (!road.right.empty()) lines.push_back(in + road.right + ' ' + kFoo + "origin=A1 ignorable");
    if (!road.below.empty()) {
        lines.push_back(in + road.below + ' ' + kFoo + "level=1 ignorable");
        lines.push_back(in + road.below + ' ' + kFoo + "note=kept ignorable");
    }
    if (road.rows) {
        lines.push_back(in + RowOfCell(road.first) + ' ' + kDescent + " ignorable");
        lines.push_back(in + RowOfCell(road.first) + ' ' + kFoo + "mark=first ignorable");
        if (!road.below.empty()) lines.push_back(in + RowOfCell(road.below) + ' ' + kDescent + " ignorable");
    }
    return lines;
}

const std::string kSecondSheet = "xl/worksheets/sheet2.xml";

const Road kRoads[] = {
    {"rows-into-another-sheet", [](DavoVodu& r) { r.RowCopyEx(1, 0, 2, 2); }, kSecondSheet, "A3", "B3", "A4",
     true},
    {"block-into-another-sheet",
     [](DavoVodu& r) {
         r.Cell("A1:B2").Copy("");
         r.set_SheetNo(1);
         r.Cell("C5").Paste();
     },
     kSecondSheet, "C5", "D5", "C6"},
    {"column-into-another-sheet",
     [](DavoVodu& r) {
         r.ColumnCopy(0, -1);
         r.set_SheetNo(1);
         r.ColumnPaste(3);
     },
     kSecondSheet, "D1", "", "D2"},
    {"row-within-its-sheet", [](DavoVodu& r) { r.RowCopy(0, 5); }, "xl/worksheets/sheet1.xml", "A6", "B6", "",
     true},
    {"sheet-copy", [](DavoVodu& r) { r.CopySheet(0, -1, "Copy"); }, "xl/worksheets/sheet3.xml", "A1", "B1",
     "A2", true},
};

class CopiedNamespacesJudged : public BookTest {
protected:
    std::string Check(const std::string& path) {
        const Output output = RunProgram({"/usr/bin/python3", TestFile("api/check_namespaces.py"), path});
        EXPECT_EQ(output.status, 0) << output.text;
        return output.text;
    }

    /// Checks what a book that went one road holds.
    void ExpectCopied(const Road& road, const std::string& path) {
        const std::string found = Check(path);
        EXPECT_FALSE(Holds(found, "does not parse")) << found;
        for (const std::string& line : ExpectedLines(road))
            EXPECT_TRUE(Holds(found, line + '\n')) << road.name;
        // The copies left the other namespace of the prefix alone, where the second sheet uses it.
        EXPECT_TRUE(Holds(found, kSecondSheet + " A1 {urn:example:another-foo}other=native ignorable\n"));
        EXPECT_FALSE(Holds(found, "not ignorable")) << road.name;
        EXPECT_EQ(CheckPackage(path, source), "") << road.name;
    }
};

TEST_F(CopiedNamespacesJudged, CopiesDeclareWhatTheirNamesMeanWhereverTheyGo) {
    MakeUnusualBook(source, kPrefixedBook);
    EXPECT_EQ(Check(source).find("not ignorable"), std::string::npos);
    std::vector<std::string> books;
    for (const Road& road : kRoads) {
        books.push_back(scratch.Path(std::string(road.name) + ".xlsx"));
        ASSERT_EQ(report.OpenBook(books.back(), source), 0);
        road.copy(report);
        EXPECT_EQ(Error(), 0) << road.name;
        report.CloseBook(true);
        ExpectCopied(road, books.back());
    }

    // A copy that says again what its sheet declares is written as before.
    const std::string within = ReadPart(books[3], "xl/worksheets/sheet1.xml");
    EXPECT_EQ(within.find("xmlns:foo", within.find("xmlns:foo") + 1), std::string::npos) << within;
    EXPECT_FALSE(Holds(within, "<row r=\"6\" mc:Ignorable"));

    ConvertWithLibreOffice(books, "fods", scratch.Folder());
    for (const Road& road : kRoads) {
        // The value of B2, which LibreOffice finds only when it reads the sheets to their end.
        const std::string xml = ReadFile(scratch.Path(std::string(road.name) + ".fods"));
        std::size_t count = 0;
        for (std::size_t at = xml.find("office:value=\"22\""); at != std::string::npos;
             at = xml.find("office:value=\"22\"", at + 1)) {
            ++count;
        }
        EXPECT_EQ(count, road.right.empty() || road.below.empty() ? 1u : 2u) << road.name;
        EXPECT_TRUE(Holds(xml, "office:value=\"5\"")) << road.name;
    }
}

TEST_F(CopiedNamespacesJudged, ASnapshotOfCopiedRowsDeclaresThem) {
    MakeUnusualBook(source, kPrefixedBook);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    const std::string document = scratch.Path("pages.bin");
    ASSERT_TRUE(report.OpenDocument(document));
    report.SetSourceReport();
    const std::int64_t offset = report.LoadSourceReport();
    kRoads[0].copy(report);
    const std::int32_t size = report.SaveReport();
    report.ReleaseReport();
    const std::string page = scratch.Path("page.xlsx");
    report.SaveReportFile(page, offset, size);
    report.CloseDocument();
    EXPECT_EQ(Error(), 0);
    ExpectCopied(kRoads[0], page);
}

/// Its first sheet ignores "q"; its second ignores the same namespace under the prefix "p", so that what is
/// copied there from the first declares "q" and lists it itself.
constexpr const char* kTwoPrefixesBook = "a-namespace-ignored-under-two-prefixes";
constexpr int kLinks = 20;

/// Copies that are each made from the one before, after the first has come from the first sheet.
struct Chain {
    const char* name;
    void (*copy)(DavoVodu&);
    /// The cell of the second sheet that the last copy of A1 lies in.
    const char* last;
};

const Chain kChains[] = {
    {"cells",
     [](DavoVodu& r) {
         r.Cell("A1:B1").Copy("");
         r.set_SheetNo(1);
         r.Pos(0, 1).Paste();
         for (int row = 1; row <= kLinks; ++row) {
             r.Pos(0, row, 1, row).Copy("");
             r.Pos(0, row + 1).Paste();
         }
     },
     "A22"},
    {"rows",
     [](DavoVodu& r) {
         r.RowCopyEx(1, 0, 1, 1);
         r.set_SheetNo(1);
         for (int row = 1; row <= kLinks; ++row) r.RowCopy(row, row + 1);
     },
     "A22"},
    {"columns",
     [](DavoVodu& r) {
         r.ColumnCopy(0, -1);
         r.set_SheetNo(1);
         r.ColumnPaste(1);
         for (int column = 1; column <= kLinks; ++column) r.ColumnCopy(column, column + 1);
     },
     "V1"},
};

/// Each prefix that an "Ignorable" attribute of a part lists more than once, with the part.
std::string RepeatedIgnorablePrefixes(const std::string& path) {
    static const std::regex list(R"re(\s[A-Za-z_][\w.-]*:Ignorable="([^"]*)")re");
    std::string repeated;
    for (const auto& [name, content] : ReadParts(path)) {
        if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
        for (auto it = std::sregex_iterator(content.begin(), content.end(), list);
             it != std::sregex_iterator(); ++it) {
            std::set<std::string> seen;
            std::istringstream words((*it)[1].str());
            bool twice = false;
            for (std::string word; words >> word;) twice = !seen.insert(word).second || twice;
            if (twice) repeated += name + ":" + it->str() + '\n';
        }
    }
    return repeated;
}

TEST_F(CopiedNamespacesJudged, CopiesOfCopiesListEachIgnorablePrefixOnce) {
    MakeUnusualBook(source, kTwoPrefixesBook);
    for (const Chain& chain : kChains) {
        SCOPED_TRACE(chain.name);
        const std::string path = scratch.Path(std::string(chain.name) + ".xlsx");
        ASSERT_EQ(report.OpenBook(path, source), 0);
        chain.copy(report);
        EXPECT_EQ(Error(), 0);
        report.CloseBook(true);

        EXPECT_EQ(RepeatedIgnorablePrefixes(path), "");
        EXPECT_EQ(UnparsedParts(path), "");
        EXPECT_EQ(CheckPackage(path, source), "");
        // The last copy is as ignorable where it lies as the first.
        const std::string found = Check(path);
        EXPECT_TRUE(Holds(found, kSecondSheet + " A1 {urn:example:q}kind=native ignorable\n"));
        EXPECT_TRUE(
            Holds(found, kSecondSheet + ' ' + chain.last + " {urn:example:q}kind=number ignorable\n"));
        EXPECT_FALSE(Holds(found, "not ignorable")) << found;
    }
}

}  // namespace
}  // namespace tabrix::test
