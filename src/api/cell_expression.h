#pragma once

#include <tabrix/books.h>

#include <string>

#include "engine/sheet_engine.h"

namespace tabrix {

using Quillmark::Tabrix7::Xlsx::IO::xlErrorNo;

/// How far a suffix "_[dx:dy]" moves an area.
struct Offset {
    int dx = 0;
    int dy = 0;
};

/// What stands between two commas of a cell expression.
struct ExpressionPart {
    /// With the offset, its corners in order, and a single cell as both corners. Whole columns have the rows
    /// -1, whole rows the columns -1. All -1 for a variable, an unknown name, and what leaves the sheet.
    Area area;
    /// A template variable's name, or empty.
    std::string_view variable;
    Offset offset;
    /// How many areas the text of the part stands for: more for a defined name that lists several.
    int areaCount = 1;

    /// The cell of a variable's occurrence with the offset; -1, -1 when that leaves the sheet.
    CellRef Locate(const CXlsxVarNameDef& occurrence) const;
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
    /// The first cell of the first part: for a variable, its first occurrence in a cell. One half is -1 for
    /// whole rows or columns, both are when there is no such cell.
    CellRef GetCurrentPos(CXlsxSheetData& sheet) const;
    /// The first part's area; for a variable, the cell that GetCurrentPos gives.
    Area GetCellScope(CXlsxSheetData& sheet) const;

    /// Calls `visit(part)` for each part, and for each area of a defined name that lists several, until one
    /// gives an error.
    template <class Visit>
    xlErrorNo ForEachPart(CXlsxSheetData& sheet, const Visit& visit) const {
        if (m_text.empty()) return visit(ExpressionPart{m_area});
        for (std::string_view rest = m_text;;) {
            const std::size_t comma = rest.find(',');
            for (int index = 0, count = 1; index < count; ++index) {
                const ExpressionPart part = StrToPos(rest.substr(0, comma), sheet, index);
                count = part.areaCount;
                if (const xlErrorNo error = visit(part); error != xlErrorNo::None) return error;
            }
            if (comma == std::string_view::npos) return xlErrorNo::None;
            rest.remove_prefix(comma + 1);
        }
    }

    /// Calls `onArea(area)` for each area and each occurrence of a variable in a cell, until one gives an
    /// error, and `onTextBox(body)` for each occurrence in a text box. Every part is resolved before any is
    /// visited, so that none is when one gives OutsideSheet (a part that is not wholly in the sheet) or
    /// VariableNotFound (a variable that isn't there). A variable at one of whose cells `onArea` fails gives
    /// VariableNotFound.
    template <class OnArea, class OnTextBox>
    xlErrorNo ForEachArea(CXlsxSheetData& sheet, const OnArea& onArea, const OnTextBox& onTextBox) const {
        const xlErrorNo unresolved =
            ForEachPart(sheet, [&](const ExpressionPart& part) { return Check(part, sheet); });
        if (unresolved != xlErrorNo::None) return unresolved;
        return ForEachPart(sheet, [&](const ExpressionPart& part) {
            if (part.variable.empty()) return onArea(part.area);
            for (const CXlsxVarNameDef& occurrence : sheet.Variables().GetVarIndexPosition(part.variable)) {
                if (occurrence.textBody) {
                    onTextBox(*occurrence.textBody);
                } else if (onArea(Area::Of(part.Locate(occurrence))) != xlErrorNo::None) {
                    return xlErrorNo::VariableNotFound;
                }
            }
            return xlErrorNo::None;
        });
    }
    template <class OnArea>
    xlErrorNo ForEachArea(CXlsxSheetData& sheet, const OnArea& onArea) const {
        return ForEachArea(sheet, onArea, [](CT_txBody&) {});
    }

    /// What the name of a template variable begins with.
    std::string m_keyword{CXlsxVarName::kDefaultKeyWord};

private:
    /// Whether a part can be visited: OutsideSheet, VariableNotFound or None.
    static xlErrorNo Check(const ExpressionPart& part, CXlsxSheetData& sheet);
    void StrToOff();
    /// The part of that text, or of a defined name the area of that index.
    ExpressionPart StrToPos(std::string_view text, CXlsxSheetData& sheet, int index = 0) const;

    /// With the offset suffixes, and with the offset that Set was given as one at the end. Empty when the
    /// selection is just m_area.
    std::string m_text;
    Area m_area{0, 0, 0, 0};
    /// When only one part has a suffix, its offset (the first suffix of the text) moves every part;
    /// otherwise each part takes its own.
    bool m_ownOffsets = false;
    Offset m_offset;
    /// Whether a suffix is not "_[dx:dy]", so that no part is selected.
    bool m_badSuffix = false;
};

}  // namespace tabrix
