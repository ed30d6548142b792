#pragma once

#include "model/styles/collections.h"
#include "model/styles/number_formats.h"

namespace tabrix {

/// What a conditional format or a table style lays over a cell's format.
struct CT_dxf : CXlsxBase {
    CT_font* m_pFont = nullptr;
    CT_numFmt* m_pNumFmt = nullptr;
    CT_fill* m_pFill = nullptr;
    CT_alignment* m_pAlignment = nullptr;
    CT_border* m_pBorder = nullptr;
    CT_protection* m_pProtection = nullptr;

    void Describe(Schema& s) override {
        s.Child("font", m_pFont).Child("numFmt", m_pNumFmt).Child("fill", m_pFill);
        s.Child("alignment", m_pAlignment).Child("border", m_pBorder).Child("protection", m_pProtection);
    }
};

struct CT_dxfs : CXlsxBase {
    std::string m_count;
    std::vector<CT_dxf*> m_items;

    void Describe(Schema& s) override { s.Attribute("count", m_count).Items("dxf", m_items); }
};

struct CT_tableStyle : CXlsxBase {
    std::string m_dxfId, m_size, m_type;

    void Describe(Schema& s) override {
        s.Attribute("dxfId", m_dxfId).Attribute("size", m_size).Attribute("type", m_type);
    }
};

struct CT_tableStyles : CXlsxBase {
    std::string m_count, m_defaultTableStyle, m_defaultPivotStyle;
    std::vector<CT_tableStyle*> m_items;

    void Describe(Schema& s) override {
        s.Count(m_count).Attribute("defaultTableStyle", m_defaultTableStyle);
        s.Attribute("defaultPivotStyle", m_defaultPivotStyle).Items("tableStyle", m_items);
    }
};

struct CT_STYLE_ext : CXlsxBase {};

struct CT_STYLE_extLst : CXlsxBase {
    std::vector<CT_STYLE_ext*> m_items;

    void Describe(Schema& s) override { s.Items("ext", m_items); }
};

/// The root of the styles part. Any of its lists may be missing.
class CT_styleSheet : public CXlsxBase {
public:
    static constexpr double kLargestFontSize = 409;

    explicit CT_styleSheet(bool strict) : m_strict(strict) {}

    bool IsStrict() const { return m_strict; }
    /// Whether it or one of its lists is named under a namespace prefix, or one of their records under the
    /// spreadsheet's, outside extensions: the styles are not read under a prefix.
    bool CarriesPrefix() const;

    // -1 when the list is missing.
    int GetXfCount() const;
    int GetFontCount() const;
    int GetNumFmtCount() const;
    int GetPaletteCount() const;

    // Null for what the book doesn't have.
    CT_xf* GetXf(int index) const;
    CT_font* GetFont(int index) const;
    CT_fill* GetFill(int index) const;
    CT_border* GetBorder(int index) const;
    CT_rgbColor* GetPalette(int index) const;
    CT_numFmt* GetNumFmtId(int id) const;

    /// The code of a listed or built-in number format; empty when the id has none.
    std::string_view GetFormatCode(int id) const;
    /// The list of number formats, ready to be added to; it is created when the book has none.
    CT_numFmts& CreateNumFmts();

    /// Whether it lacks a list that formatting starts from, or has it empty: fonts, fills, borders or the
    /// formats of cells.
    bool LacksLists() const;
    /// Gives it what formatting starts from. Each of those lists that it lacks takes the first record of the
    /// model's, the styles of a new book (of fills, the first two); with the formats of cells, also the
    /// first format of named styles and the first named style, where it lacks them too. Then each list that
    /// is shorter than the positions that the book names is filled up with copies of its first record, so
    /// that a position which led nowhere goes on showing what it showed, and no record that is added later
    /// takes its place. Cells name the formats below `cellFormatsNamed`, which is at most
    /// CT_cellXfs::kMostFormats; other positions from CT_cellXfs::kMostFormats on are left as they are.
    void PrepareLists(const CT_styleSheet* model, int cellFormatsNamed);

    /// Changes the first font, and the phonetic font that follows it in Japanese books. An empty name and
    /// the size 0 leave that half alone. False for a size outside 0 to 409, and for a book without fonts.
    bool SetDefaultFont(std::string_view name, double size);

    CT_numFmts* m_pNumFmts = nullptr;
    CT_fonts* m_pFonts = nullptr;
    CT_fills* m_pFills = nullptr;
    CT_borders* m_pBorders = nullptr;
    CT_cellXfs* m_pCellStyleXfs = nullptr;
    CT_cellXfs* m_pCellXfs = nullptr;
    CT_cellStyles* m_pCellStyles = nullptr;
    CT_dxfs* m_pDxfs = nullptr;
    CT_tableStyles* m_pTableStyles = nullptr;
    CT_colors* m_pColors = nullptr;
    CT_STYLE_extLst* m_pExtLst = nullptr;

private:
    void Describe(Schema& s) override;
    /// Those of cells and those of named styles.
    std::vector<CT_xf*> AllFormats() const;
    void ReserveNumFmtIds();

    bool m_strict;
    bool m_numFmtIdsReserved = false;
};

}  // namespace tabrix
