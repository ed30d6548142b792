/*
 * Builds the books that tests start from and reads back what they leave. MakeBook saves a workbook
 * through the library, then replaces, adds or removes parts in its package; the unusual books take
 * those parts from fixture files. ReadPart and ReadParts look into a package directly, while
 * AllCells asks the library for the cells.
 */
#include "support/book_test.h"

#include <algorithm>
#include <filesystem>

#include "foundation/package.h"

namespace tabrix::test {

// The content goes in unescaped, so it must already be well-formed XML.
std::string Root(const std::string& name, std::string_view content) {
    return "<" + name + R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" +
           std::string(content) + "</" + name + ">";
}

std::string WorkbookXml(std::string_view beforeSheets, std::string_view afterSheets) {
    return Root("workbook",
                std::string(beforeSheets) +
                    R"(<sheets><sheet name="Sheet1" sheetId="1" r:id="rId3" )"
                    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"/>)"
                    "</sheets>" +
                    std::string(afterSheets));
}

void MakeBook(const std::string& path, const Parts& parts, int sheets) {
    DavoVodu report;
    ASSERT_EQ(report.CreateBook(path, sheets, xlVersion::Version2007), 0);
    report.set_Str("first");
    report.CloseBook(true);

    // The book has to be closed by now, since the package is loaded from the saved file and
    // written back over it.
    CXlsxZip package;
    ASSERT_TRUE(package.LoadXmlx(path));
    for (const auto& [name, content] : parts) {
        if (content.empty()) {
            package.RemoveEntry(package.FindPart(name));
        } else {
            package.AddBinaryEntry(name, content);
        }
    }
    ASSERT_TRUE(package.SaveXmlx(path));
}

std::string ReadPart(const std::string& path, const std::string& name) {
    CXlsxZip package;
    EXPECT_TRUE(package.LoadXmlx(path)) << path;
    CXmlsEntry* part = package.FindPart(name);
    return std::string(part ? part->Bytes() : "");
}

Parts ReadParts(const std::string& path) {
    CXlsxZip package;
    EXPECT_TRUE(package.LoadXmlx(path)) << path;
    Parts parts;
    for (const auto& part : package.Entries()) parts[part->FullName()] = part->Bytes();
    return parts;
}

std::vector<std::string> UnusualBooks() {
    std::vector<std::string> names;
    if (!std::filesystem::exists(TestFile("fixtures/unusual"))) return names;
    for (const auto& entry : std::filesystem::directory_iterator(TestFile("fixtures/unusual")))
        if (entry.is_directory()) names.push_back(entry.path().filename());
    // A directory is listed in no fixed order. Random tests pick a book by its index, so without
    // sorting a seed could start from another book elsewhere.
    std::ranges::sort(names);
    return names;
}

void MakeUnusualBook(const std::string& path, std::string_view name) {
    const std::filesystem::path folder = TestFile("fixtures/unusual/" + std::string(name));
    Parts parts;
    int sheets = 1;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // The path below the folder, with forward slashes, is the part's name, such as
        // "xl/workbook.xml".
        const std::string part = entry.path().lexically_relative(folder).generic_string();
        if (part == "SHEETS") {
            sheets = std::stoi(ReadFile(entry.path()));
        } else {
            parts[part] = ReadFile(entry.path());
        }
    }
    MakeBook(path, parts, sheets);
}

std::vector<std::string> MakeUnusualBooks(const std::string& folder) {
    std::vector<std::string> paths;
    for (const std::string& name : UnusualBooks()) {
        paths.push_back(folder + '/' + name + ".xlsx");
        MakeUnusualBook(paths.back(), name);
    }
    return paths;
}

std::vector<ReadCell> AllCells(DavoVodu& report) {
    std::vector<ReadCell> cells;
    for (ReadCell c; c.sheet < report.get_SheetCount(); ++c.sheet) {
        report.set_SheetNo(c.sheet);
        int status = report.get_ErrorNo() == xlErrorNo::None ? 1 : -1;
        // The first call for a sheet passes 0 for more, later ones 1. With two cells there are
        // three calls, and the last sets a status other than 1 and adds nothing. A sheet that
        // could not be selected starts at -1 and is skipped.
        for (int more = 0; status == 1; more = 1) {
            report.GetReadBin(c.col, c.row, c.xf, c.text, c.kind, c.number, c.integer, more, status);
            if (status == 1) cells.push_back(c);
        }
    }
    return cells;
}

int BookTest::Open(std::string_view sheetContent, Parts parts) {
    report.CloseBook(false);
    // A sheet part that the caller put into parts wins: emplace does not replace it, and
    // sheetContent is then ignored.
    parts.emplace(kSheetPart, Root("worksheet", sheetContent));
    MakeBook(source, parts);
    return report.OpenBook(saved, source);
}

std::string BookTest::Saved(const std::string& part) {
    // Only the first call after Open closes the book, so a test can ask for several parts in turn.
    if (report.GetOpenMode() != -1) {
        report.CloseBook(true);
        EXPECT_EQ(Error(), 0);
    }
    return ReadPart(saved, part);
}

}  // namespace tabrix::test
