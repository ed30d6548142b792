#pragma once

#include <tabrix/tabrix.h>

#include <map>
#include <ostream>

#include "support/files.h"

namespace Quillmark::Tabrix7::Xlsx::IO {

inline void PrintTo(xlErrorNo error, std::ostream* out) {
    *out << "error " << static_cast<int>(error);
}
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.X << ", " << point.Y << ')';
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO

namespace tabrix::test {

using namespace Quillmark::Tabrix7::Xlsx::IO;

/// Part names and their contents. An empty content takes the part away.
using Parts = std::map<std::string, std::string>;

constexpr const char* kSheetPart = "xl/worksheets/sheet1.xml";
constexpr const char* kStringsPart = "xl/sharedStrings.xml";
constexpr const char* kWorkbookPart = "xl/workbook.xml";

/// A root element in the spreadsheet namespace around `content`.
std::string Root(const std::string& name, std::string_view content);
/// A workbook part that lists the one sheet of MakeBook, with other children before and after that list.
std::string WorkbookXml(std::string_view beforeSheets, std::string_view afterSheets = {});

/// Saves a book with a shared-string part, in which `parts` are replaced or added.
void MakeBook(const std::string& path, const Parts& parts, int sheets = 1);
/// The content of a part of a saved book; empty when there is none.
std::string ReadPart(const std::string& path, const std::string& name);
Parts ReadParts(const std::string& path);

/// The folders of tests/fixtures/unusual, sorted. Each holds the parts, at their names in the package, that
/// replace or add to those of MakeBook's book; an empty file takes a part away, and a file "SHEETS" at the
/// top, which is no part, gives the count of sheets of that book.
std::vector<std::string> UnusualBooks();
/// Makes the book of one of those folders, named as UnusualBooks gives it, at `path`.
void MakeUnusualBook(const std::string& path, std::string_view name);
/// Makes each of those books in `folder`, with its name and ".xlsx", and gives their paths.
std::vector<std::string> MakeUnusualBooks(const std::string& folder);

inline testing::AssertionResult Holds(std::string_view text, std::string_view piece) {
    const bool holds = text.find(piece) != std::string_view::npos;
    return testing::AssertionResult(holds) << '"' << piece << (holds ? "\" is in " : "\" is not in ") << text;
}

/// A cell as GetReadBin gives it.
struct ReadCell {
    int sheet = 0, col = 0, row = 0, xf = 0, kind = 0, integer = 0;
    double number = 0;
    std::string text;
};
/// The cells of all worksheets of the current book.
std::vector<ReadCell> AllCells(DavoVodu& report);

/// A DavoVodu object with a folder for its template and its result.
class BookTest : public testing::Test {
protected:
    /// Opens a template whose sheet has this content, to be saved at `saved`.
    int Open(std::string_view sheetContent, Parts parts = {});
    /// Closes the book, saving it, if it is open; gives a part of the result.
    std::string Saved(const std::string& part = kSheetPart);
    int Error() const { return static_cast<int>(report.get_ErrorNo()); }

    Scratch scratch;
    const std::string source = scratch.Path("template.xlsx");
    const std::string saved = scratch.Path("saved.xlsx");
    DavoVodu report;
};

}  // namespace tabrix::test
