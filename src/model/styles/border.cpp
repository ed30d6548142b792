/*
 * Converts a border between its XML and a key that holds its sides and diagonal flags. "start" and
 * "left" fill the same slot when read, as do "end" and "right"; the kind of book decides the name
 * of a side that is added. Writing a key sets only sides whose present key differs.
 */
#include "model/styles/border.h"

#include "foundation/number_text.h"
#include "model/simple_types.h"
#include "model/styles/style_sheet.h"

namespace tabrix {
namespace {

constexpr const char* kSideNames[] = {"left", "right", "top", "bottom", "diagonal", "vertical", "horizontal"};
/// What strict books call the first two.
constexpr const char* kStrictSideNames[] = {"start", "end"};

// Climbs to the topmost element, so a border that isn't yet inside a strict style sheet counts as
// not strict.
bool InStrictBook(const CXlsxBase& element) {
    if (element.Parent()) return InStrictBook(*element.Parent());
    const auto* root = dynamic_cast<const CT_styleSheet*>(&element);
    return root && root->IsStrict();
}

}  // namespace

void CT_COMMON_has_BorderStyle::SetKeyFromText(CBorderDefine& key) {
    if (!m_style.empty()) key = {ST_BorderStyle.GetIndex(m_style), KeyOf(m_pColor)};
}

void CT_COMMON_has_BorderStyle::SetTextFromKey(const CBorderDefine& key) {
    SetNameText(m_style, ST_BorderStyle, key.style);
    // Style 0 stands for an absent style, and the colour is then dropped with it.
    SetKeyedChild(*this, m_pColor, "color", key.style != 0 ? key.color : CColorDefine{});
}

void CT_border::Describe(Schema& s) {
    static constexpr std::string_view kOrder[] = {"start",  "end",      "left",     "right",     "top",
                                                  "bottom", "diagonal", "vertical", "horizontal"};
    s.Attribute("diagonalDown", m_diagonalDown).Attribute("diagonalUp", m_diagonalUp).Order(kOrder);
    for (int side = 0; side < CBorderKey::kSideCount; ++side) {
        s.Child(kSideNames[side], m_sides[side]);
        if (side < std::ssize(kStrictSideNames)) s.Child(kStrictSideNames[side], m_sides[side]);
    }
}

void CT_border::SetKeyFromText(CBorderKey& key) {
    if (ToBool(m_diagonalDown)) key.diagonals |= CBorderKey::kDown;
    if (ToBool(m_diagonalUp)) key.diagonals |= CBorderKey::kUp;
    for (int side = 0; side < CBorderKey::kSideCount; ++side) key.sides[side] = KeyOf(m_sides[side]);
}

void CT_border::SetTextFromKey(const CBorderKey& key) {
    m_diagonalDown = FlagText(key.diagonals & CBorderKey::kDown);
    m_diagonalUp = FlagText(key.diagonals & CBorderKey::kUp);
    for (int side = 0; side < CBorderKey::kSideCount; ++side) {
        const bool changes = key.sides[side] != KeyOf(m_sides[side]);
        // Sides up to the diagonal get an element even when empty; the later ones only when the
        // key changes them.
        if (!m_sides[side] && (changes || side <= CBorderKey::kDiagonal)) AddSide(side);
        if (changes) m_sides[side]->SetKey(key.sides[side]);
    }
}

void CT_border::AddSide(int side) {
    const bool renamed = side < std::ssize(kStrictSideNames) && InStrictBook(*this);
    // SetTextFromKey uses m_sides[side] right after this, so the name must be one that Describe
    // ties to that slot.
    AddChild(renamed ? kStrictSideNames[side] : kSideNames[side]);
}

}  // namespace tabrix
