#pragma once

#include <map>
#include <unordered_map>

#include "engine/clip_data.h"
#include "engine/lifecycle/chart_patcher.h"
#include "engine/sheet_engine.h"
#include "model/calc_chain.h"
#include "model/content_types.h"
#include "model/custom_properties.h"
#include "model/shared_strings.h"
#include "model/styles/style_sheet.h"
#include "model/styles/theme.h"

namespace tabrix {

/// An element tree and the part that it is written into. The part is null when the book has none.
template <class Root>
struct PartHolder {
    std::unique_ptr<Root> root;
    CXmlsEntry* part = nullptr;
};

using CXlsxStyles = PartHolder<CT_styleSheet>;
using CXlsxSharedStrings = PartHolder<CT_sst>;
using CXlsxCalcChain = PartHolder<CT_calcChain>;

struct CXlsxCustom : PartHolder<CT_Properties> {
    int GetCount() const { return root ? static_cast<int>(root->m_items.size()) : 0; }
    /// Null for an index that the book doesn't have.
    CT_property* GetProperty(int index) const {
        return index >= 0 && index < GetCount() ? root->m_items[index] : nullptr;
    }
};

/// The workbook engine: the element trees and the sheets of one package, which must outlive it.
class CXlsxBookData final : public BookServices {
public:
    enum class LoadMode { Plain, ScanVariables };

    explicit CXlsxBookData(CXlsxZip& package);
    ~CXlsxBookData();

    /// Reads the package, once. False for a book that can't be read whole; the engine is of no use then.
    bool GetElementData(LoadMode mode);
    /// Writes every modified tree into its part. May be called any number of times.
    bool SetElementData();

    CXlsxZip& Package() const { return m_package; }
    CT_Types& ContentTypes() { return m_contentTypes; }
    CT_workbook& Workbook() { return m_workbook; }
    bool IsStrict() const { return m_strict; }

    // Sheets.

    const std::vector<std::unique_ptr<CXlsxSheetData>>& Sheets() const { return m_sheets; }
    int GetSheetCount() const { return static_cast<int>(m_sheets.size()); }
    bool HasSheet(int position) const { return position >= 0 && position < GetSheetCount(); }
    /// Null for a position that the book doesn't have, and for a sheet without a worksheet.
    CXlsxSheetData* SelectSheet(int position) const;
    /// In any case and width. Apostrophes may be doubled, as formulas write them.
    CXlsxSheetData* FindSheetByName(std::string_view name) const;
    CXlsxSheetData* FindSheetBySheetId(int sheetId) const;
    /// The sheet that the file names by this "sheetId", as other parts refer to it; null when there is none.
    CXlsxSheetData* FindSheetByStatedId(int sheetId) const;
    /// Calls `visit(sheet)` for each sheet that has a worksheet.
    template <class Visit>
    void ForEachWorksheet(const Visit& visit) const {
        for (const auto& sheet : m_sheets) {
            if (sheet->HasWorksheet()) visit(*sheet);
        }
    }

    /// Adds an empty sheet, or a copy of a worksheet, at a position or else at the end; without a name it
    /// gets a default one. Null for a name that is invalid or taken.
    CXlsxSheetData* CreateNewSheet(std::string_view name, int position, CXlsxSheetData* source = nullptr);
    std::string MakeSheetName() const;
    /// False for a name that is invalid or taken, by the sheet itself in another case or width too.
    bool RenameSheet(CXlsxSheetData& sheet, std::string_view newName);
    /// False when the book has no such sheets, or no visible ones but those.
    bool DeleteSheet(int first, int count);

    // Positions in the book's first view. Without a view they read as -1 and 0, and can't be set.
    int GetActiveSheet() const;
    int GetFirstSheet() const;
    bool SetActiveSheet(int position);
    bool SetFirstSheet(int position);
    void DeselectTabs();

    int GetNextTableId() { return Tables().NextId(); }

    int SheetIdOf(std::string_view name) const override;
    std::optional<std::string> SheetNameOf(int sheetId) const override;
    std::optional<TableLocation> FindTable(std::string_view name) const override {
        return Tables().Find(name);
    }

    // Shared strings.

    int GetSharedStringCount() const { return m_strings.root ? m_strings.root->GetCount() : 0; }
    std::optional<std::string_view> GetSharedString(int index) const override;
    int AddSharedString(std::string_view text) override;

    // Defined names.

    /// Null for a position that the book doesn't have.
    CT_definedName* GetDefinedName(int position) const;
    /// The name's position, or -1. A key with a formula creates or changes the name.
    int SearchDefinedNameNo(const CDefinedNameKey& key);
    /// The same, but gives the name itself, or null.
    CT_definedName* FindDefinedName(const CDefinedNameKey& key) {
        return GetDefinedName(SearchDefinedNameNo(key));
    }

    // Formulas.

    /// Removes the cached result of every formula.
    void InitFormulaAnser();
    /// Has a spreadsheet program calculate all formulas when it opens the book.
    void FullCalcOnLoad();
    /// Makes the formulas of all sheets, and the defined names, follow an insert or a delete on one sheet.
    void ShiftFormulaReferences(int sheetId, const Shift& shift);

    /// The one copy buffer for blocks, rows and columns.
    CXlsxClipData& Clip() { return m_clip; }

    // Styles and the theme.

    /// A book without a styles part has an empty one here, until PrepareStyles gives it a part.
    CT_styleSheet& Styles() const { return *m_styles.root; }
    /// Gives the book what formatting starts from, where it lacks that: the styles part of a new book of its
    /// version, or the lists that its styles part lacks, and copies of their first records where its lists
    /// are shorter than what it names (CT_styleSheet::PrepareLists). False, with nothing changed, when it has
    /// a styles part that can't be read. Only the first call of a book does anything.
    bool PrepareStyles();
    // Null for an index that the book doesn't have.
    CT_xf* GetXf(int index) const { return Styles().GetXf(index); }
    CT_font* GetFont(int index) const { return Styles().GetFont(index); }
    CT_fill* GetFill(int index) const { return Styles().GetFill(index); }
    CT_border* GetBorder(int index) const { return Styles().GetBorder(index); }
    // -1 when the book has no such list.
    int GetNumFmtCount() const { return Styles().GetNumFmtCount(); }
    int GetXfCount() const { return Styles().GetXfCount(); }
    int GetFontCount() const { return Styles().GetFontCount(); }
    /// Every book has format 0, even one without styles.
    bool HasXf(int index) const { return index == 0 || (index > 0 && index < GetXfCount()); }
    /// See CT_styleSheet::SetDefaultFont. A book that lacks its fonts gains them first.
    bool SetDefaultFont(std::string_view name, double size);
    /// Read when it is first asked for: filling a report doesn't need it.
    const Theme& GetTheme();

    /// The custom document properties.
    const CXlsxCustom& Custom() const { return m_custom; }

    /// Whether the pictures of a deleted sheet stay in the package.
    bool m_keepImageFiles = false;

private:
    friend class CXlsxSheetData;

    /// A part that the workbook has at most one of.
    struct SinglePart {
        std::string_view type;
        std::string_view defaultName;
        std::string_view contentSuffix;
    };
    static constexpr SinglePart kTheme{"theme", "xl/theme/theme1.xml", ".theme+xml"};
    static constexpr SinglePart kStyles{"styles", "xl/styles.xml", ".spreadsheetml.styles+xml"};
    static constexpr SinglePart kSharedStrings{"sharedStrings", "xl/sharedStrings.xml",
                                               ".spreadsheetml.sharedStrings+xml"};
    static constexpr SinglePart kCalcChain{"calcChain", "xl/sharedCalcs.xml", ".spreadsheetml.calcChain+xml"};
    static constexpr std::string_view kWorksheetContentSuffix = ".spreadsheetml.worksheet+xml";

    bool LoadContentTypes();
    void ListBookParts();
    void LoadWorkbook();
    void LoadWorkbookRels();
    void LoadTheme();
    void LoadStyles();
    void LoadSharedStrings();
    void LoadSheets();
    void LoadCustom();

    /// The parts that the book as a whole depends on; null for one that it lacks.
    std::vector<CXmlsEntry*> BookParts() const;
    CT_Relationship* FindRelationship(const SinglePart& kind) const;
    CXmlsEntry* FindSinglePart(const SinglePart& kind) const;
    CXmlsEntry& CreateSinglePart(const SinglePart& kind, std::string_view xml);
    void RemoveSinglePart(const SinglePart& kind);
    void CreateSharedStrings();
    void CreateCalcChain();

    void LinkCalcChain();
    void SaveCalcChain();
    void SaveContentTypes();

    std::string MakeSheetPartName() const;
    /// Also of a sheet without a worksheet; null when it is missing.
    CXmlsEntry* FindSheetPart(const CXlsxSheetData& sheet) const;
    CXlsxSheetData& AddSheet(std::string_view name, int position, CXmlsEntry& part);
    CXlsxSheetData& InsertSheet(CT_sheet& element, int position);
    void RemoveSheet(int position);
    void RenumberSheets(int from);
    bool SetTab(std::string_view attribute, int present, int position);
    void MoveTabs(int position, int step);
    void ActivateVisibleSheet();

    /// Everywhere in the book.
    void ChangeReferences(const ReferenceChange& change);
    void LoseReferences(const CXlsxSheetData& sheet);
    /// Deletes these parts and all that they lead to, as far as nothing else refers to them.
    void DeleteParts(const std::vector<CXmlsEntry*>& parts);

    TableIndex& Tables() const;
    /// The stem with the first number that no table and no global name has.
    std::string MakeTableName(const std::string& stem);
    bool LoseTable(const CT_table& table, ReferenceChange& change);
    bool DeleteSlicerCaches(const CT_table& table);
    /// From the pivot tables of a sheet.
    void DisconnectSlicers(int sheetId);

    /// The wanted font, or else the nearest lower one that the book has.
    int PhoneticFont(int wanted) const;

    CXlsxZip& m_package;
    bool m_strict = false;
    CXmlsEntry* m_contentTypesPart = nullptr;
    CXmlsEntry* m_workbookPart = nullptr;
    CT_Types m_contentTypes;
    CT_workbook m_workbook;
    std::unique_ptr<PartRelationships> m_relationships;
    CXlsxStyles m_styles;
    /// Whether PrepareStyles has run since the styles were read.
    bool m_stylesPrepared = false;
    CXmlsEntry* m_themePart = nullptr;
    std::optional<Theme> m_theme;
    CXlsxSharedStrings m_strings;
    /// Read at the first save: nothing needs it before.
    CXlsxCalcChain m_calcChain;
    CXlsxCustom m_custom;
    /// Read when a table is first asked for.
    mutable std::optional<TableIndex> m_tables;
    ReferringParts m_referringParts{m_package, m_contentTypes};
    std::vector<std::unique_ptr<CXlsxSheetData>> m_sheets;
    /// By FoldCaseAndWidth of the name.
    std::unordered_map<std::string, CXlsxSheetData*> m_sheetsByName;
    std::map<int, CXlsxSheetData*> m_sheetsById;
    CXlsxClipData m_clip;
};

}  // namespace tabrix
