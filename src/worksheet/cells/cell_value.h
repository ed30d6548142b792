#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace tabrix {

enum class CXlsxCellValueType {
    None = 1,  ///< writing it leaves the value alone, and sets or removes the format
    Int32 = 5,
    Int64 = 6,
    Double = 7,
    String = 8,
    FormulaNumber = 9,
    FormulaString = 10,
    Clear = 11,
    DateText = 12,
};

/// A value on its way between the API and a cell.
struct CXlsxCellValue {
    CXlsxCellValueType type = CXlsxCellValueType::None;
    /// The string, the date's text, or the formula without its "=".
    std::string text;
    /// A formula's cached text; for a number without a formula, its text in the file; for a number that
    /// doesn't read, its text in the file, with a formula too.
    std::string text2;
    /// NaN for a number or boolean whose text doesn't read as one, of the type Double.
    double number = -1;
    std::int32_t int32 = -1;
    std::int64_t int64 = -1;
    /// The index of a cell format, or -1 for none.
    int xf = -1;
    bool noCachedResult = false;

    void Init() { *this = {}; }

    bool IsUnreadableNumber() const { return type == CXlsxCellValueType::Double && std::isnan(number); }
    /// Gives it that form; `text2` is to hold the text.
    void SetUnreadableNumber() {
        type = CXlsxCellValueType::Double;
        number = std::numeric_limits<double>::quiet_NaN();
    }
};

}  // namespace tabrix
