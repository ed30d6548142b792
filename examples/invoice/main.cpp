// Fills an invoice template, and prints where the result is: invoice FOLDER LOGO
#include <tabrix/tabrix.h>

#include <iostream>

#include "invoice_template.h"

using namespace Quillmark::Tabrix7::Xlsx::IO;

namespace {

struct Line {
    const char* item;
    int quantity;
    double price;
};

constexpr Line kLines[] = {
    {"Site survey and soil analysis", 1, 640}, {"Planting plan, two revisions", 12, 85},
    {"Japanese maple, 2 m", 4, 189.5},         {"Boxwood hedge, per metre", 36, 24.9},
    {"Drip irrigation kit", 2, 310},           {"Planting and clean-up, per hour", 28, 48},
};

// Opens the template under the path of the result, replaces its markers and saves. It returns the
// error of opening, or the one that stands after closing.
xlErrorNo FillInvoice(const std::string& path, const std::string& templatePath) {
    DavoVodu report;
    if (report.OpenBook(path, templatePath) != 0) return report.get_ErrorNo();

    report.Cell("**Number").set_Str("2026-0142");
    // The template's format for this cell, "d mmm yyyy", shows it as 31 Mar 2026.
    report.Cell("**Date").set_Value(DateTime{2026, 3, 31});
    report.Cell("**Customer").set_Str("Harbour View Hotel");
    report.Cell("**Address").set_Str("18 Quay Street, Falmouth TR11 3HH");
    // This marker stands in a text box and not in a cell, but is reached in the same way.
    report.Cell("**Note").set_Str("Payment is due within 30 days. Please quote the invoice number.");

    // One copy of the template's line for each item. The formulas of the totals follow.
    const int first = report.VarNamePos("**Item", 0).Y;
    const int count = std::ssize(kLines);
    // The marker is in row 11, so first is 10, and five rows go in above row 12. Without them the
    // copies would overwrite the totals in rows 13 to 15. SUM(E11:E12) grows to SUM(E11:E17).
    report.RowInsert(first + 1, count - 1);
    for (int i = 1; i < count; ++i) report.RowCopy(first, first + i);
    for (int i = 0; i < count; ++i) {
        // The last two arguments are a column and a row offset from the marker's cell, so i = 2
        // writes two rows below it. The name still finds its cell after the text is replaced.
        report.Cell("**Item", 0, i).set_Str(kLines[i].item);
        report.Cell("**Quantity", 0, i).set_Long(kLines[i].quantity);
        report.Cell("**Price", 0, i).set_Double(kLines[i].price);
    }

    // Has the totals worked out when the book is opened: here 5278.40, tax of 1055.68 and 6334.08
    // due.
    report.set_FullCalcOnLoad(true);
    report.CloseBook(true);
    return report.get_ErrorNo();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: invoice FOLDER LOGO\n";
        return 2;
    }
    const std::string templatePath = std::string(argv[1]) + "/invoice-template.xlsx";
    const std::string path = std::string(argv[1]) + "/invoice.xlsx";
    xlErrorNo error = MakeInvoiceTemplate(templatePath, argv[2]);
    // Runs only if the template was saved, since it reads that file.
    if (error == xlErrorNo::None) error = FillInvoice(path, templatePath);
    if (error != xlErrorNo::None) {
        std::cerr << "invoice: error " << static_cast<int>(error) << '\n';
        return 1;
    }
    std::cout << path << '\n';
}
