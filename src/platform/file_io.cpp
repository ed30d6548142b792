/*
 * Serves reads and writes from 16 pages of 8192 bytes, which are filled on demand and replaced in
 * turn. Read and Write go through CurrentPage, which writes a changed page back before it reuses
 * the slot; Flush and Close write back the others. While changes are cached m_size can run ahead
 * of the file on disk, so page lengths are taken from m_size. Results pass through SetError, whose
 * last call decides LastError.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tabrix {

bool CFileIO::Open(const std::string& path, Creation creation, Access access) {
    Close();
    m_pages.assign(kPageCount, {});
    int flags = access == Access::Read ? O_RDONLY : O_RDWR;
    if (creation != Creation::OpenExisting) flags |= O_CREAT;
    if (creation == Creation::CreateAlways) flags |= O_TRUNC;
    FileHandle file(path, flags);
    const std::int64_t size = file ? lseek(file.Descriptor(), 0, SEEK_END) : -1;
    if (size < 0) return SetError(errno);

    m_file = std::move(file);
    m_access = access;
    m_size = size;
    m_position = 0;
    return SetError(0);
}

bool CFileIO::Flush() {
    bool written = true;
    // WriteBack stands first in the condition, so that one failed page doesn't keep the later ones
    // from being written.
    for (Page& page : m_pages) written = WriteBack(page) && written;
    return SetError(written ? 0 : kWriteFailed);
}

bool CFileIO::Close() {
    const bool flushed = Flush();
    m_pages.clear();
    m_size = 0;
    // The descriptor is closed even when the flush failed, because m_file.Close() is evaluated
    // first.
    return SetError(m_file.Close() && flushed ? 0 : kWriteFailed);
}

bool CFileIO::RollBack(std::int64_t size) {
    if (!SetError(IsOpen() ? 0 : kNotOpen)) return false;
    // Empty slots are not dirty, so no cached change can reach the file after the cut.
    std::ranges::fill(m_pages, Page());
    m_size = size;
    return SetError(ftruncate(m_file.Descriptor(), size) == 0 ? 0 : errno);
}

std::int64_t CFileIO::Seek(std::int64_t offset, Origin origin) {
    if (!SetError(IsOpen() ? 0 : kNotOpen)) return 0;
    std::int64_t position = -1;
    bool overflow = false;
    switch (origin) {
        case Origin::Start: position = offset; break;
        case Origin::Current: overflow = __builtin_add_overflow(m_position, offset, &position); break;
        // In a file of 100 bytes, offset 10 gives 90 and offset -10 gives 110.
        case Origin::End: overflow = __builtin_sub_overflow(m_size, offset, &position); break;
    }
    if (!SetError(overflow || position < 0 ? kBadSeek : 0)) return 0;
    return m_position = position;
}

std::size_t CFileIO::Read(void* buffer, std::size_t count) {
    // A read that starts at the end or past it reports kEndOfFile. One that starts before the end
    // and runs into it gives a short count with error 0.
    if (!SetError(IsOpen() ? 0 : kNotOpen) || !SetError(m_position < m_size ? 0 : kEndOfFile)) return 0;
    std::size_t done = 0;
    while (done < count && m_position < m_size) {
        const Page* page = CurrentPage();
        if (!SetError(page ? 0 : kReadFailed)) break;
        const std::string_view held(page->bytes.data(), BytesInPage(page->start));
        const std::size_t copied =
            held.copy(static_cast<char*>(buffer) + done, count - done, m_position - page->start);
        done += copied;
        m_position += copied;
    }
    return done;
}

std::size_t CFileIO::Write(std::string_view bytes) {
    if (!SetError(IsOpen() ? 0 : kNotOpen)) return 0;
    if (!SetError(m_access == Access::ReadWrite && ExtendToPosition() ? 0 : kWriteFailed)) return 0;
    std::size_t done = 0;
    while (done < bytes.size()) {
        Page* page = CurrentPage();
        if (!SetError(page ? 0 : kWriteFailed)) break;
        const std::int64_t offset = m_position - page->start;
        const std::size_t copied = bytes.copy(page->bytes.data() + offset, kPageSize - offset, done);
        page->dirty = true;
        done += copied;
        m_position += copied;
        m_size = std::max(m_size, m_position);
    }
    return done;
}

CFileIO::Page* CFileIO::CurrentPage() {
    // Position 20000 lies in the page that starts at 16384.
    const std::int64_t start = m_position - m_position % kPageSize;
    for (Page& page : m_pages) {
        if (page.start == start) return &page;
    }
    Page& page = m_pages[m_victim];
    if (!WriteBack(page)) return nullptr;
    // The slot is emptied before the read, so that a failed read leaves a start of -1, which
    // matches no position. The zeros also stand for the bytes past the end of the file.
    page = Page();
    if (!m_file.Seek(start) || !m_file.Read(page.bytes.data(), BytesInPage(start))) return nullptr;
    page.start = start;
    m_victim = (m_victim + 1) % kPageCount;
    return &page;
}

bool CFileIO::WriteBack(Page& page) {
    if (page.dirty && m_file.Seek(page.start) && m_file.Write({page.bytes.data(), BytesInPage(page.start)})) {
        page.dirty = false;
    }
    // A page that could not be written stays dirty and keeps its changes for a later attempt.
    return !page.dirty;
}

std::size_t CFileIO::BytesInPage(std::int64_t start) const {
    return std::min(m_size - start, kPageSize);
}

bool CFileIO::ExtendToPosition() {
    if (m_position <= m_size) return true;
    if (ftruncate(m_file.Descriptor(), m_position) != 0) return false;
    m_size = m_position;
    return true;
}

bool CFileIO::SetError(int error) {
    m_lastError = error;
    return error == 0;
}

}  // namespace tabrix
