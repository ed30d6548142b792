#include "model/rich_text.h"

#include "foundation/text_codec.h"

namespace tabrix {

std::string CT_si::PlainText() const {
    if (m_pT && !m_pT->Text().empty()) return ConvertCtrlChars(m_pT->Text(), CtrlChars::Decode);
    std::string text;
    for (const CT_r* run : m_runs) {
        if (run->m_pT) text += ConvertCtrlChars(run->m_pT->Text(), CtrlChars::Decode);
    }
    return text;
}

}  // namespace tabrix
