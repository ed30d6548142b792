#include "support/book_test.h"
#include "support/judges.h"

namespace tabrix::test {
namespace {

/// The corpus books that its index lists with formulas, but for the large ones: those take minutes.
std::vector<std::string> BooksWithFormulas() {
    std::vector<std::string> books;
    std::ifstream index(SharedFolder() + "/corpus/index.tsv");
    for (std::string line; std::getline(index, line);) {
        if (line.starts_with("books/") && line.find("formulas", line.rfind('\t')) != std::string::npos) {
            books.push_back(SharedFolder() + "/corpus/" + line.substr(0, line.find('\t')));
        }
    }
    std::erase_if(books, [](const std::string& book) { return std::filesystem::file_size(book) > 25'000; });
    return books;
}

class RecalculationJudged : public BookTest {
protected:
    /// Saves the book without cached results, so that LibreOffice has to calculate it.
    bool SaveUncalculated(const std::string& book, const std::string& result, bool insert) {
        if (report.OpenBook(result, book) != 0) return false;
        for (int sheet = 0; insert && sheet < report.get_SheetCount(); ++sheet) {
            report.set_SheetNo(sheet);
            if (Error() != 0) continue;
            report.RowInsert(2, 3);
            report.ColumnInsert(0, 2);
        }
        report.set_InitFormulaAnswer(true);
        report.CloseBook(true);
        return true;
    }
};

TEST_F(RecalculationJudged, MovedFormulasKeepTheirValues) {
    SKIP_WITHOUT_SHARED();
    std::vector<std::string> books;
    for (const std::string& book : BooksWithFormulas()) {
        const std::string before = scratch.Path("before-" + FileName(book));
        const std::string after = scratch.Path("after-" + FileName(book));
        if (SaveUncalculated(book, before, false) && SaveUncalculated(book, after, true)) {
            books.insert(books.end(), {before, after});
        }
    }
    const Scratch calculated;
    ConvertWithLibreOffice(books, "xlsx", calculated.Folder());
    books.insert(books.begin(),
                 {"/usr/bin/python3", TestFile("api/compare_results.py"), calculated.Folder()});
    const Output output = RunProgram(books);
    EXPECT_EQ(output.status, 0) << output.text;
}

}  // namespace
}  // namespace tabrix::test
