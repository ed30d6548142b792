#pragma once

#include "engine/book_engine.h"
#include "platform/temporary_file.h"

namespace tabrix {

enum class OpenMode { None = -1, Created = 1, Read = 2, InPlace = 3, FromTemplate = 4 };

/// One book of a DavoVodu object: the default one, or that of a handle.
struct tagBOOKINFO {
    /// Takes a package that is loaded or created, reads the book from it and makes its first sheet current.
    /// False when the book can't be read; nothing changes then.
    bool Load(std::unique_ptr<CXlsxZip> loaded, CXlsxBookData::LoadMode mode);
    /// The same for a book that is read already.
    void Take(std::unique_ptr<CXlsxZip> loaded, std::unique_ptr<CXlsxBookData> engine);
    /// Frees the book and its package, and leaves the rest.
    void DestroyXLSX();

    /// The current sheet's position, which follows it when sheets are added or deleted.
    int SheetNumber() const { return sheet ? sheet->GetLocalSheetId() : 0; }

    /// A font of the book as text in it is shown and measured. Where it gives no size, it has the default
    /// size; where it gives no name, that of the first font, or else that of a new book's first font.
    CFontKey Shown(CFontKey font) const;

    /// Computes the two default widths from the default font size.
    void SetDefaultWidth();
    /// These compute them when they are 0.
    int GetDefColWidth();
    int GetDefCharWidth();
    /// The width of a column of the current sheet as it is stored: its own, or the sheet's default, or the
    /// book's. Times GetDefCharWidth, it is the width in pixels.
    double EffectiveColWidth(int column);

    std::unique_ptr<CXlsxZip> package;
    /// Not null exactly while the book is open.
    std::unique_ptr<CXlsxBookData> book;
    /// The current sheet. It has a worksheet.
    CXlsxSheetData* sheet = nullptr;
    OpenMode openMode = OpenMode::None;
    std::string savePath;
    /// Set when the save path is a temporary file, whose content goes to the caller's stream at the close.
    std::unique_ptr<CXlsTemporaryFile> streamOnClose;

    /// That of the book's first font, where it gives one.
    double defaultFontSize = 11;
    /// In 1/256 of a character, and in pixels; 0 until they are computed.
    int defaultColumnWidth = 0;
    int defaultCharWidth = 0;

    bool initFormulaAnswer = false;
    bool fullCalcOnLoad = false;
};

}  // namespace tabrix
