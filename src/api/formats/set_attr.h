#pragma once

#include <optional>

#include "api/state.h"

// What the members that format the selection have in common.
namespace Quillmark::Tabrix7::Xlsx::IO {

/// Checks the book, the argument and the sheet, and then calls `apply(sheet, area)` for each selected area.
template <class Apply>
void SetAttr(DavoVoduState& state, bool isValid, const Apply& apply,
             xlErrorNo failure = xlErrorNo::AttributeRefused) {
    if (!state.IsValid() || !state.Require(isValid, xlErrorNo::InvalidArgument)) return;
    const auto sheet = state.EditSheet();
    if (!sheet) return;
    state.SetError(state.m_cell.ForEachArea(
        *sheet, [&](const Area& area) { return apply(*sheet, area) ? xlErrorNo::None : failure; }));
}

/// A colour argument; nothing for an index that no palette has.
using ColorArgument = std::optional<CColorDefine>;

inline ColorArgument Decode(Color color) {
    CColorDefine decoded;
    decoded.Set_rgb(color.R << 16 | color.G << 8 | color.B);
    return decoded;
}

/// `automatic` is the value of "auto" for the automatic colour.
inline ColorArgument Decode(xlColor color, bool automatic = false) {
    if (color < xlColor::Automatic || color > xlColor::SystemBackground) return std::nullopt;
    CColorDefine decoded;
    color == xlColor::Automatic ? decoded.Set_auto(automatic) : decoded.Set_indexed(static_cast<int>(color));
    return decoded;
}

/// The number in an xlBorderStyle or an xlPatternType.
template <class Enum>
constexpr int CodeOf(Enum value) {
    return static_cast<int>(value) >> 24 & 0x7F;
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
