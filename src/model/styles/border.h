/*
 * Ties the text of a border and its sides to members through Describe, and turns that text into a
 * typed key and back with the SetKeyFromText and SetTextFromKey pair.
 */
#pragma once

#include "model/styles/color.h"

namespace tabrix {

/// One side of a border.
class CT_COMMON_has_BorderStyle : public KeyedElement<CBorderDefine> {
    void Describe(Schema& s) override { s.Attribute("style", m_style).Child("color", m_pColor); }
    void SetKeyFromText(CBorderDefine& key) override;
    void SetTextFromKey(const CBorderDefine& key) override;

    std::string m_style;
    CT_color* m_pColor = nullptr;
};

class CT_border : public KeyedElement<CBorderKey> {
    void Describe(Schema& s) override;
    void SetKeyFromText(CBorderKey& key) override;
    void SetTextFromKey(const CBorderKey& key) override;
    void AddSide(int side);

    std::string m_diagonalDown, m_diagonalUp;
    // One slot per side index below kSideCount; a slot starts as null.
    std::array<CT_COMMON_has_BorderStyle*, CBorderKey::kSideCount> m_sides{};
};

}  // namespace tabrix
