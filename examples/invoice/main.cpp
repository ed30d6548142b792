// Makes a template, fills it and saves the result: invoice FOLDER
#include <tabrix/tabrix.h>

#include <iostream>

using namespace Quillmark::Tabrix7::Xlsx::IO;

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    DavoVodu report;
    report.CreateBook(folder + "/template.xlsx", 1, xlVersion::Version2013);
    report.Cell("A1").set_Str("**Customer");
    report.CloseBook(true);

    report.OpenBook(folder + "/invoice.xlsx", folder + "/template.xlsx");
    report.Cell("**Customer").set_Str("山田商事");
    report.CloseBook(true);
    if (report.get_ErrorNo() != xlErrorNo::None) return 1;
    std::cout << folder << "/invoice.xlsx\n";
}
