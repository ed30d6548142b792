#pragma once

#include <tabrix/types.h>

#include <string>

// The text of a header or footer holds codes:
//
//   &L &C &R        the left, centre and right section begin; what comes before the first of them is
//                   centre, ahead of the text after "&C", and a text without them is all centre
//   &P &P+2 &P-1    the page number, with an offset     &N        the number of pages
//   &D &T           the local date and time             &A &F     the names of the sheet and the file
//   &B &I &S        bold, italic, strike-through        &X &Y     superscript, subscript
//   &U &E           single and double underline         &12       a font size, of one or two digits
//   &"name,style"   a font                              &KFF0000  a colour
//   &&              an ampersand
//
// For a preview, the file name is "(FileName)", a font's style may say "太字" (bold) and "斜体" (italic), and
// colours are passed over.
namespace Quillmark::Tabrix7::Xlsx::IO {

/// `Odd` is for all pages, unless the mode gives the others texts of their own.
enum class xlHeaderFooterType { Odd = 0, Even = 1, First = 2 };

enum class xlHeaderFooterMode { None = 0, DifferentOddEven = 1, DifferentFirst = 2 };

constexpr xlHeaderFooterMode operator|(xlHeaderFooterMode a, xlHeaderFooterMode b) {
    return static_cast<xlHeaderFooterMode>(static_cast<int>(a) | static_cast<int>(b));
}

/// A stretch of a header or footer in one font. Rendering writes only the fields that the run's codes set;
/// the others keep what the caller put there.
struct TextInfo {
    /// The caller's own.
    int nType = 0;
    std::string strFontName;
    double dblFontPoint = 0;
    /// Always 8, the palette's black.
    int nFontColor = 0;
    /// 1 bold, 2 italic, 4 strike-through, 8 superscript, 16 subscript.
    int nFontStyle = 0;
    /// Always the empty colour, whose four values are 0.
    Color clrText{0, 0, 0, 0};
    /// 0 none, 1 single, 2 double.
    int nFontULine = 0;
    std::string strText;
};

}  // namespace Quillmark::Tabrix7::Xlsx::IO
