#pragma once

#include "model/styles/color.h"

namespace tabrix {

class CT_font : public KeyedElement<CFontKey> {
public:
    /// Frees the font from the theme, whose typeface would otherwise win over its name.
    void RemoveScheme();

private:
    using Value = CT_COMMON_has_val_only;

    void Describe(Schema& s) override;
    void SetKeyFromText(CFontKey& key) override;
    void SetTextFromKey(const CFontKey& key) override;
    /// Without a text the child goes; with an empty one it has no "val".
    void SetValChild(std::string_view name, std::optional<std::string_view> text);

    Value* m_pB = nullptr;
    Value* m_pI = nullptr;
    Value* m_pStrike = nullptr;
    Value* m_pCondense = nullptr;
    Value* m_pExtend = nullptr;
    Value* m_pOutline = nullptr;
    Value* m_pShadow = nullptr;
    Value* m_pU = nullptr;
    Value* m_pVertAlign = nullptr;
    Value* m_pSz = nullptr;
    CT_color* m_pColor = nullptr;
    Value* m_pName = nullptr;
    Value* m_pFamily = nullptr;
    Value* m_pCharset = nullptr;
    Value* m_pScheme = nullptr;
};

}  // namespace tabrix
