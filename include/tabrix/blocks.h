#pragma once

namespace Quillmark::Tabrix7::Xlsx::IO {

/// What `DavoVodu::Clear` removes. Any other value counts as `Values`.
enum class xlClearMode : int {
    All = 0,     ///< the cells themselves
    Values = 1,  ///< values and formulas
    Formats = 2,
};

}  // namespace Quillmark::Tabrix7::Xlsx::IO
