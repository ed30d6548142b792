#include "model/rich_text.h"

#include "foundation/text_codec.h"

namespace tabrix {

std::string CT_si::PlainText() const {
    // A text and runs may stand together; a reader shows all of them, in their order.
    std::string text;
    for (const auto& child : GetChildren()) {
        const CT_t* piece = child.get() == m_pT ? m_pT : nullptr;
        if (const auto* run = dynamic_cast<const CT_r*>(child.get())) piece = run->m_pT;
        if (piece) text += ConvertCtrlChars(piece->Text(), CtrlChars::Decode);
    }
    return text;
}

}  // namespace tabrix
