// Fills one template 200 times, keeps the pages in a report document, and saves three of them as workbooks:
// invoice_pages FOLDER
#include <tabrix/tabrix.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quillmark::Tabrix7::Xlsx::IO;

namespace {

constexpr int kInvoices = 200;

/// The document has no index: whoever writes a page keeps its place.
struct Page {
    std::int64_t offset = 0;
    std::int32_t size = 0;
};

// Turns the book's error number into an exception, which main prints before it returns 1. The
// callers make several calls and then check once, with step naming the whole group.
void Check(const DavoVodu& report, const std::string& step) {
    const int error = static_cast<int>(report.get_ErrorNo());
    if (error != 0) throw std::runtime_error(step + " failed with error " + std::to_string(error));
}

/// A real template would come from a spreadsheet program.
void MakeTemplate(const std::string& path) {
    DavoVodu book;
    book.CreateBook(path, 1, xlVersion::Version2013);
    book.Cell("A:B").set_ColWidth(24);
    book.Cell("A1").set_Str("Invoice");
    book.Cell("B1").set_Str("**Number");
    book.Cell("A2").set_Str("Bill to");
    book.Cell("B2").set_Str("**Customer");
    book.Cell("A4").set_Str("**Item");
    book.Cell("B4").set_Str("**Amount");
    book.Cell("A10").set_Str("Total");
    // Rows 4 to 9 have room for six lines, the most that Fill writes.
    book.Cell("B10").set_Func("SUM(B4:B9)");
    book.CloseBook(true);
    Check(book, "Saving the template");
}

void Fill(DavoVodu& report, int number) {
    const std::string id = std::to_string(number);
    report.Cell("**Number").set_Long(number);
    report.Cell("**Customer").set_Str("Customer " + id);
    // Writes one to six lines: number 8 gives 8 % 6 = 2 and so three lines, with amounts of 100,
    // 112.5 and 125. The line is a row offset from the only "**Item" and "**Amount" in the
    // template, so a seventh would fall on the total.
    for (int line = 0; line <= number % 6; ++line) {
        report.Cell("**Item", 0, line).set_Str("Order " + id + '-' + std::to_string(line + 1));
        report.Cell("**Amount", 0, line).set_Double(12.5 * (number + line));
    }
}

// Stores one page. The order is fixed: loading the source gives the offset, the page is filled,
// and only saving gives the size. Both numbers are needed to find the page again.
Page AddInvoice(DavoVodu& report, int number) {
    Page page;
    page.offset = report.LoadSourceReport();
    Fill(report, number);
    Check(report, "Filling a page");
    page.size = report.SaveReport();
    Check(report, "Storing a page");
    report.ReleaseReport();
    return page;
}

void MakeInvoices(const std::string& folder) {
    const std::string source = folder + "/page-template.xlsx";
    const std::string document = folder + "/invoices.report";
    MakeTemplate(source);
    // Removes what an earlier run left, so the document starts anew. It is no error if there is
    // none.
    std::filesystem::remove(document);

    DavoVodu report;
    report.ReadBook(source);
    // Keeps the filled-in book's starting point: each LoadSourceReport in AddInvoice begins from
    // this template again, with its markers in place.
    report.SetSourceReport();
    Check(report, "Reading the template");
    if (!report.OpenDocument(document)) throw std::runtime_error("Can't open " + document);

    std::vector<Page> pages;
    // Numbers start at 1 and the vector at 0, so invoice n is at pages[n - 1].
    for (int number = 1; number <= kInvoices; ++number) pages.push_back(AddInvoice(report, number));

    for (const int number : {1, kInvoices / 2, kInvoices}) {
        const std::string path = folder + "/invoice-" + std::to_string(number) + ".xlsx";
        // Takes any stored page by its place, here those of invoices 1, 100 and 200.
        report.SaveReportFile(path, pages[number - 1].offset, pages[number - 1].size);
        Check(report, "Saving " + path);
        std::cout << path << '\n';
    }
    report.CloseDocument();
}

}  // namespace

// The try covers the whole body, so an exception from any step ends here with a message and exit
// code 1. Without an argument the current folder is used.
int main(int argc, char** argv) try {
    MakeInvoices(argc > 1 ? argv[1] : ".");
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
