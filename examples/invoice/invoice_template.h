#pragma once

#include <tabrix/tabrix.h>

/// Saves the template that the example fills. A real one would be drawn in a spreadsheet program; this one
/// is made in code, which shows formats, drawings and page setup.
Quillmark::Tabrix7::Xlsx::IO::xlErrorNo MakeInvoiceTemplate(const std::string& path, const std::string& logo);
