#include "api/books/open_road.h"

namespace Quillmark::Tabrix7::Xlsx::IO {

int DavoVodu::CreateBook(int sheets, xlVersion version) {
    return Open(*m_state, {.mode = OpenMode::Created, .sheets = sheets, .version = version});
}

int DavoVodu::CreateBook(Text path, int sheets, xlVersion version) {
    return Open(*m_state,
                {.mode = OpenMode::Created, .savePath = path, .sheets = sheets, .version = version});
}

int DavoVodu::ReadBook(Text path) {
    return Open(*m_state, {.mode = OpenMode::Read, .savePath = path});
}

int DavoVodu::OpenBook(Text templatePath) {
    return Open(*m_state, {.templatePath = templatePath});
}

int DavoVodu::OpenBook(Text path, Text templatePath) {
    return Open(*m_state, {.savePath = path, .templatePath = templatePath});
}

int DavoVodu::OpenBook(Text path, Text templatePath, Text password) {
    return Open(*m_state, {.savePath = path, .templatePath = templatePath, .password = password});
}

int DavoVodu::OpenBookEmbed(std::istream& templateStream) {
    return Open(*m_state, {.templateStream = &templateStream});
}

int DavoVodu::OpenBookEmbed(std::span<const std::uint8_t> templateBytes) {
    return Open(*m_state, {.templateBytes = templateBytes});
}

int DavoVodu::OpenBookEmbed(Text path, std::istream& templateStream) {
    return Open(*m_state, {.savePath = path, .templateStream = &templateStream});
}

int DavoVodu::OpenBookEmbed(Text path, std::span<const std::uint8_t> templateBytes) {
    return Open(*m_state, {.savePath = path, .templateBytes = templateBytes});
}

int DavoVodu::CreateBookEx(int sheets, xlVersion version, std::uint32_t& handle) {
    return Open(*m_state, {.mode = OpenMode::Created, .sheets = sheets, .version = version}, &handle);
}

int DavoVodu::CreateBookEx(Text path, int sheets, xlVersion version, std::uint32_t& handle) {
    return Open(*m_state, {.mode = OpenMode::Created, .savePath = path, .sheets = sheets, .version = version},
                &handle);
}

int DavoVodu::ReadBookEx(Text path, std::uint32_t& handle) {
    return Open(*m_state, {.mode = OpenMode::Read, .savePath = path}, &handle);
}

int DavoVodu::OpenBookEx(Text templatePath, std::uint32_t& handle) {
    return Open(*m_state, {.templatePath = templatePath}, &handle);
}

int DavoVodu::OpenBookEx(Text path, Text templatePath, std::uint32_t& handle) {
    return Open(*m_state, {.savePath = path, .templatePath = templatePath}, &handle);
}

int DavoVodu::OpenBookEx(Text path, Text templatePath, Text password, std::uint32_t& handle) {
    return Open(*m_state, {.savePath = path, .templatePath = templatePath, .password = password}, &handle);
}

int DavoVodu::OpenBookEmbedEx(std::istream& templateStream, std::uint32_t& handle) {
    return Open(*m_state, {.templateStream = &templateStream}, &handle);
}

int DavoVodu::OpenBookEmbedEx(std::span<const std::uint8_t> templateBytes, std::uint32_t& handle) {
    return Open(*m_state, {.templateBytes = templateBytes}, &handle);
}

int DavoVodu::OpenBookEmbedEx(Text path, std::istream& templateStream, std::uint32_t& handle) {
    return Open(*m_state, {.savePath = path, .templateStream = &templateStream}, &handle);
}

int DavoVodu::OpenBookEmbedEx(Text path, std::span<const std::uint8_t> templateBytes, std::uint32_t& handle) {
    return Open(*m_state, {.savePath = path, .templateBytes = templateBytes}, &handle);
}

void DavoVodu::SelectBook(std::uint32_t handle) {
    if (tagBOOKINFO* record = m_state->FindRecord(handle)) m_state->m_pBookInfo = record;
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
