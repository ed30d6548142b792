#pragma once

#include <cstdint>
#include <optional>

#include "model/defined_names.h"

namespace tabrix {

struct CT_fileVersion : CXlsxBase {
    std::string m_lastEdited;

    void Describe(Schema& s) override { s.Attribute("lastEdited", m_lastEdited); }
};

struct CT_workbookPr : CXlsxBase {
    std::string m_date1904;

    void Describe(Schema& s) override { s.Attribute("date1904", m_date1904); }
};

struct CT_calcPr : CXlsxBase {
    std::string m_fullCalcOnLoad;

    void Describe(Schema& s) override { s.Attribute("fullCalcOnLoad", m_fullCalcOnLoad); }
};

struct CT_workbookView : CXlsxBase {
    std::string m_activeTab, m_firstSheet;

    void Describe(Schema& s) override {
        s.Attribute("firstSheet", m_firstSheet).Attribute("activeTab", m_activeTab);
    }
};

struct CT_bookViews : CXlsxBase {
    std::vector<CT_workbookView*> m_items;

    void Describe(Schema& s) override { s.Items("workbookView", m_items); }
};

struct CT_sheet : CXlsxBase {
    std::string m_name, m_sheetId, m_state, m_rId;

    /// The number that "sheetId" states, white space aside; none for a text that is no whole number.
    std::optional<std::int64_t> StatedSheetId() const;
    /// As StatedSheetId, where that is an int that is not negative; -1 for any other, which no int can stand
    /// for in place of the text.
    int SheetId() const;
    /// Under whichever prefix the file gives the relationships' namespace.
    std::string_view RelationshipId() { return GetAttributeByLocalName("id"); }

    void Describe(Schema& s) override {
        s.Attribute("name", m_name).Attribute("sheetId", m_sheetId).Attribute("state", m_state);
        s.Attribute("r:id", m_rId);
    }
};

class CT_sheets : public CXlsxBase {
public:
    /// In the order of the tabs.
    std::vector<CT_sheet*> m_items;

    CT_sheet* FindSheetByRelId(std::string_view id) const;
    /// Adds a sheet under the next id, at `position` or else at the end. The caller gives it the rest.
    CT_sheet& AddSheet(int position);
    /// Ids are never used twice.
    int NextSheetId() const;
    /// Takes an id that no sheet of the book states, for a sheet whose own id is missing or not its own.
    int ReserveSheetId();

private:
    void Describe(Schema& s) override { s.Items("sheet", m_items); }
    void AfterRead() override;

    int m_highestSheetId = 0;
    std::vector<int> m_reserved;
};

struct CT_workbook : CXlsxBase {
    CT_fileVersion* m_pFileVersion = nullptr;
    CT_workbookPr* m_pWorkbookPr = nullptr;
    CT_bookViews* m_pBookViews = nullptr;
    CT_sheets* m_pSheets = nullptr;
    CT_definedNames* m_pDefinedNames = nullptr;
    CT_calcPr* m_pCalcPr = nullptr;

    /// The version of the program that saved the book last; 0 when it doesn't say.
    int LastEdited() const;
    bool CountsFrom1904() const;

    void Describe(Schema& s) override;
};

}  // namespace tabrix
