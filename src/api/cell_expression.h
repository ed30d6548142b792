#pragma once

#include <tabrix/books.h>

#include <string>

#include "engine/sheet_engine.h"

namespace tabrix {

using Quillmark::Tabrix7::Xlsx::IO::xlErrorNo;

/// What stands between two commas of a cell expression.
struct ExpressionPart {
    /// With the offset, its corners in order, and a single cell as both corners. Whole columns have the rows
    /// -1, whole rows the columns -1. All -1 for a variable, an unknown name, and what leaves the sheet.
    Area area;
    /// A template variable's name, or empty.
    std::string_view variable;
};

/// The selected cells of a DavoVodu object. Resolving it doesn't allocate.
class CellExpression {
public:
    static constexpr std::size_t kMaxLength = 512;

    /// False, and nothing is selected, for an expression that is empty or too long.
    bool Set(std::string_view text, int dx, int dy);
    /// Selects nothing when the area is not in the sheet.
    void Set(const Area& area);
    void Reset() { Set({0, 0, 0, 0}); }

    ExpressionPart First(CXlsxSheetData& sheet) const;
    /// The cell of a variable's occurrence with the offset; -1, -1 when that leaves the sheet.
    CellRef Locate(const CXlsxVarNameDef& occurrence) const;
    /// The first cell of the first part: for a variable, its first occurrence in a cell. One half is -1 for
    /// whole rows or columns, both are when there is no such cell.
    CellRef GetCurrentPos(CXlsxSheetData& sheet) const;
    /// The first part's area; for a variable, the cell that GetCurrentPos gives.
    Area GetCellScope(CXlsxSheetData& sheet) const;

    /// Calls `visit(part)` for each part, until one gives an error.
    template <class Visit>
    xlErrorNo ForEachPart(CXlsxSheetData& sheet, const Visit& visit) const {
        if (m_text.empty()) return visit(ExpressionPart{m_area});
        for (std::string_view rest = m_text;;) {
            const std::size_t comma = rest.find(',');
            const xlErrorNo error = visit(StrToPos(rest.substr(0, comma), sheet));
            if (error != xlErrorNo::None || comma == std::string_view::npos) return error;
            rest.remove_prefix(comma + 1);
        }
    }

    /// Calls `onArea(area)` for each area and each occurrence of a variable in a cell, until one gives an
    /// error, and `onTextBox(body)` for each occurrence in a text box. A part that is not wholly in the sheet
    /// gives OutsideSheet before any of it is visited; a variable that isn't there, or at one of whose
    /// cells `onArea` fails, gives VariableNotFound.
    template <class OnArea, class OnTextBox>
    xlErrorNo ForEachArea(CXlsxSheetData& sheet, const OnArea& onArea, const OnTextBox& onTextBox) const {
        return ForEachPart(sheet, [&](const ExpressionPart& part) {
            if (part.variable.empty()) {
                return part.area.InSheet() ? onArea(part.area) : xlErrorNo::OutsideSheet;
            }
            const auto occurrences = sheet.Variables().GetVarIndexPosition(part.variable);
            xlErrorNo error = Check(occurrences);
            for (const CXlsxVarNameDef& occurrence : occurrences) {
                if (error != xlErrorNo::None) break;
                if (occurrence.textBody) {
                    onTextBox(*occurrence.textBody);
                } else if (onArea(Area::Of(Locate(occurrence))) != xlErrorNo::None) {
                    error = xlErrorNo::VariableNotFound;
                }
            }
            return error;
        });
    }
    template <class OnArea>
    xlErrorNo ForEachArea(CXlsxSheetData& sheet, const OnArea& onArea) const {
        return ForEachArea(sheet, onArea, [](CT_txBody&) {});
    }

    /// What the name of a template variable begins with.
    std::string m_keyword{CXlsxVarName::kDefaultKeyWord};

private:
    void StrToOff();
    ExpressionPart StrToPos(std::string_view text, CXlsxSheetData& sheet) const;
    Area Moved(Area area) const;
    xlErrorNo Check(std::span<const CXlsxVarNameDef> occurrences) const;

    /// Without its offset. Empty when the selection is just m_area.
    std::string m_text;
    Area m_area{0, 0, 0, 0};
    int m_dx = 0;
    int m_dy = 0;
};

}  // namespace tabrix
