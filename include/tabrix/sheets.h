#pragma once

#include <string>

namespace Quillmark::Tabrix7::Xlsx::IO {

/// Which column `DavoVodu::MaxData` and `DavoVodu::MaxArea` report.
enum class xlMaxEndPoint : int {
    WidestColumn = 0,  ///< the largest of any row
    LastCell = 1,      ///< that of the last cell of the last row
};

/// A rule for what a user may enter into some cells. A text that the rule doesn't have is empty.
struct DataValidation {
    /// 1 whole number, 2 decimal, 3 list, 4 date, 5 time, 6 text length, 7 custom; -1 any value.
    int type = 0;
    /// 1 not between, 2 equal, 3 not equal, 4 greater, 5 less, 6 at least, 7 at most; -1 between.
    int _operator = 0;
    /// 1 or 0.
    int allowBlank = 0;
    int showInputMessage = 0;
    int showErrorMessage = 0;
    std::string errorTitle;
    std::string error;
    std::string promptTitle;
    std::string prompt;
    /// The cells, as ranges with spaces between them.
    std::string sqref;
    /// The first and the second formula, where they are numbers.
    double min = 0;
    double max = 0;
    /// The first and the second formula, where they are not. That of a list or a custom rule is always
    /// `data`.
    std::string data;
    std::string data2;
};

}  // namespace Quillmark::Tabrix7::Xlsx::IO
