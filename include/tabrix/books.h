#pragma once

#include <string>

namespace Quillmark::Tabrix7::Xlsx::IO {

/// What `DavoVodu::get_ErrorNo` reports.
enum class xlErrorNo : int {
    None = 0,
    NoBook = 1,  ///< no book is open, or it could not be created, opened or read
    BadHandle = 2,
    NoSheet = 4,
    WriteFailed = 5,
    BadValue = 7,  ///< a value could not be converted, or is not finite
    ClearFailed = 20,
    CopyFailed = 21,
    PasteFailed = 22,
    OutsideSheet = 32,
    AttributeRefused = 33,
    InvalidArgument = 34,
    NoCell = 35,
    VariableNotFound = 37,
    FormulaTooShort = 100,
    TemplateCopyFailed = 300,
    StreamWriteFailed = 303,
    BookAlreadyOpen = 305,
    LockTimeout = 400,
    PathTooLong = 401,
    NoSavePath = 402,
    NoTemplate = 403,
};

/// The flavour of a new book. Any other value gives that of 2007.
enum class xlVersion : int {
    Version2007 = 2007,
    Version2010 = 2010,
    Version2013 = 2013,
    Strict2013 = -2013,  ///< ISO/IEC 29500 Strict
};

/// What is not searched for template variables when a book loads. Combine them with `|`.
enum class xlVarInsertMode : int {
    All = 0,
    SkipFormulaTexts = 1,
    SkipTextBoxes = 2,
    SkipStrings = 4,
};

constexpr xlVarInsertMode operator|(xlVarInsertMode a, xlVarInsertMode b) {
    return static_cast<xlVarInsertMode>(static_cast<int>(a) | static_cast<int>(b));
}

/// One occurrence of a template variable.
struct CellPosition {
    std::string name;  ///< with the keyword
    int sx = -1;       ///< the column; -1 in a text box
    int sy = -1;       ///< the row; -1 in a text box
    int ex = -1;       ///< always -1
    int ey = -1;       ///< always -1
};

}  // namespace Quillmark::Tabrix7::Xlsx::IO
