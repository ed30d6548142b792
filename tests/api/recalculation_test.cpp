/*
 * Checks that inserting rows and columns leaves the results of formulas as they were. Each book is
 * saved twice without cached results, once as it is and once with its cells moved; LibreOffice
 * calculates both, and a Python script compares them.
 */
#include "support/book_test.h"
#include "support/judges.h"

namespace tabrix::test {
namespace {

/// The corpus books that its index lists with formulas.
std::vector<std::string> BooksWithFormulas() {
    std::vector<std::string> books;
    std::ifstream index(SharedFolder() + "/corpus/index.tsv");
    for (std::string line; std::getline(index, line);) {
        // The path stands before the first tab, and the features are searched from the last tab
        // on. A line without a tab is passed over, since a search from npos finds nothing.
        if (line.starts_with("books/") && line.find("formulas", line.rfind('\t')) != std::string::npos) {
            books.push_back(SharedFolder() + "/corpus/" + line.substr(0, line.find('\t')));
        }
    }
    return books;
}

/// The books in slices, which run side by side: LibreOffice takes a while over the larger ones.
constexpr std::size_t kRecalculationSlices = 3;

class RecalculationJudged : public BookTest, public testing::WithParamInterface<std::size_t> {
protected:
    /// Saves the book without cached results, so that LibreOffice has to calculate it.
    bool SaveUncalculated(const std::string& book, const std::string& result, bool insert) {
        if (report.OpenBook(result, book) != 0) return false;
        for (int sheet = 0; insert && sheet < report.get_SheetCount(); ++sheet) {
            report.set_SheetNo(sheet);
            if (Error() != 0) continue;
            // Three rows go in before the third and two columns before the first, so A1 moves to
            // C1 and A3 to C6.
            report.RowInsert(2, 3);
            report.ColumnInsert(0, 2);
        }
        report.set_InitFormulaAnswer(true);
        report.CloseBook(true);
        return true;
    }
};

TEST_P(RecalculationJudged, MovedFormulasKeepTheirValues) {
    const std::vector<std::string> all = BooksWithFormulas();
    ASSERT_FALSE(all.empty());
    std::vector<std::string> books;
    // The parameter is the first index and the slices interleave: slice 1 of 3 takes books 1, 4, 7
    // and so on.
    for (std::size_t i = GetParam(); i < all.size(); i += kRecalculationSlices) {
        const std::string& book = all[i];
        const std::string before = scratch.Path("before-" + FileName(book));
        const std::string after = scratch.Path("after-" + FileName(book));
        // Paths are added only in pairs, so a book that can't be opened leaves no half of a
        // comparison.
        if (SaveUncalculated(book, before, false) && SaveUncalculated(book, after, true)) {
            books.insert(books.end(), {before, after});
        }
    }
    const Scratch calculated;
    ConvertWithLibreOffice(books, "xlsx", calculated.Folder());
    // From here on the list is a command line: the interpreter, the script and the folder of
    // results come before the pairs.
    books.insert(books.begin(),
                 {"/usr/bin/python3", TestFile("api/compare_results.py"), calculated.Folder()});
    const Output output = RunProgram(books);
    EXPECT_EQ(output.status, 0) << output.text;
    std::cout << output.text;
}

INSTANTIATE_TEST_SUITE_P(Slices, RecalculationJudged, testing::Range<std::size_t>(0, kRecalculationSlices));

}  // namespace
}  // namespace tabrix::test
