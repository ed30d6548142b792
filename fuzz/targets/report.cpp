// The input is a report document, which is read as pictures and as one page.
#include "support.h"

void tabrix::fuzz::Run(std::string_view input) {
    DavoVodu report;
    Require(report.OpenDocument(AsFile(input)), "any file opens as a document");
    while (report.ReadObjectData()) {
    }
    report.SaveReportFile(ResultPath(), 0, static_cast<std::int32_t>(input.size()));
    if (report.get_ErrorNo() != xlErrorNo::None) return;
    Require(report.ReadBook(ResultPath()) == 0, "a saved page opens");
}
