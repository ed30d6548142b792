#pragma once

#include "model/formula_element.h"

namespace tabrix {

/// The local sheet id of a name that belongs to the whole book.
constexpr int kGlobalName = -1;

constexpr std::string_view kPrintAreaName = "_xlnm.Print_Area";
constexpr std::string_view kPrintTitlesName = "_xlnm.Print_Titles";

struct CDefinedNameKey {
    std::string_view name;
    /// The position of the name's sheet, not its "sheetId".
    int localSheetId = kGlobalName;
    /// With a formula, a missing name is created and an existing one is given that formula.
    std::optional<std::string_view> formula;
    std::string_view comment;
};

class CT_definedName : public FormulaElement {
public:
    std::string m_name, m_comment, m_localSheetId;

    int LocalSheetId() const;
    void SetLocalSheetId(int position);
    /// The first reference of its formula.
    std::optional<SheetArea> GetArea(const SheetDirectory& book) {
        return AnalyseFormula(book).GetFirstAddress();
    }

private:
    void Describe(Schema& s) override {
        s.Attribute("name", m_name).Attribute("comment", m_comment).Attribute("localSheetId", m_localSheetId);
    }
};

class CT_definedNames : public CXlsxBase {
public:
    /// A name's position here is its number in the public API.
    std::vector<CT_definedName*> m_items;

    /// The position of the name, matched in any case; -1 when there is none and the key has no formula.
    int FindOrAddDefinedName(const CDefinedNameKey& key);

    /// Both take the sheet's position, and renumber the local names. A deleted sheet's own names go with it.
    void OnSheetInserted(int position);
    void OnSheetDeleted(int position);
    /// Follows an insert or a delete on a sheet. A name that loses all its areas is deleted.
    void ShiftReferences(const SheetDirectory& book, int sheetId, const Shift& shift);
    /// Has the structured references looked up anew, after a table has moved.
    void RefreshFormulas();
    /// Rebuilds the changed formulas.
    void PrepareSave(const SheetDirectory& book);

private:
    void Describe(Schema& s) override { s.Items("definedName", m_items).OmitWhenEmpty(); }
    int Compare(int position, int localSheetId, std::string_view name) const;
    void SortPositions();

    /// Positions in the order of local sheet id and name; stale when it has another size than the items.
    std::vector<int> m_sorted;
};

}  // namespace tabrix
