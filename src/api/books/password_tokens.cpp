#include "api/state.h"

namespace Quillmark::Tabrix7::Xlsx::IO {

std::string DavoVodu::GetEncodePassword(Text password) {
    return m_state->m_tokens.EncodePassword(password.View()).value_or("");
}

std::string DavoVodu::GetDecodePassword(Text token) {
    return m_state->m_tokens.DecodePassword(token.View()).value_or("");
}

void DavoVodu::set_PasswordTokenKey(Text key) {
    if (m_state->IsValidText(key)) m_state->m_tokens.Init(key.View());
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
