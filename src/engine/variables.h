#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/cell_reference.h"
#include "model/formula/shift.h"

namespace tabrix {

struct CT_txBody;

/// One occurrence of a template variable: a cell, or the text of a text box.
struct CXlsxVarNameDef {
    /// With the keyword. The occurrences of one shared string share it.
    std::shared_ptr<const std::string> name;
    /// -1, -1 for a text box.
    CellRef cell;
    int style = -1;
    CT_txBody* textBody = nullptr;
};

/// The template variables of one sheet, in the order of their names, which match in any case. A name's cells
/// come first, by row and column, and then its text boxes in the order in which they were added.
class CXlsxVarName {
public:
    static constexpr std::string_view kDefaultKeyWord = "**";
    static constexpr std::size_t kMaxKeyWord = 64;

    /// What a book's scan looks for, and what it passes over.
    struct Settings {
        enum Skip : unsigned { kFormulaTexts = 1, kTextBoxes = 2, kStrings = 4 };

        std::string keyword{kDefaultKeyWord};
        unsigned insertMode = 0;

        bool IsKeyWord(std::string_view text) const { return text.starts_with(keyword); }
    };

    // The settings belong to the process; any thread may change them.
    static Settings GetSettings();
    /// False for an empty keyword or one that is too long.
    static bool SetKeyWord(std::string_view keyword);
    static void SetInsertMode(unsigned mode);

    void Add(CXlsxVarNameDef occurrence);
    /// Adds the occurrences of the sheet that this one is a copy of. `textBodies` leads from its text boxes
    /// to their copies; one without a copy is left out.
    void Copy(const CXlsxVarName& source, const std::unordered_map<const CT_txBody*, CT_txBody*>& textBodies);
    void RemoveAll() { m_occurrences.clear(); }
    /// The occurrences in cells move with them, and go with them.
    void ShiftPositions(const Shift& shift);

    std::span<CXlsxVarNameDef> GetVarNameDefs();
    /// The occurrences of one name.
    std::span<const CXlsxVarNameDef> GetVarIndexPosition(std::string_view name);

private:
    std::vector<CXlsxVarNameDef> m_occurrences;
    bool m_sorted = true;
};

}  // namespace tabrix
