#pragma once

#include <cstdint>

namespace tabrix {

/// Holds the process-wide lock under which books are loaded and created, for as long as it lives.
class LoadLock {
public:
    /// From this time-out on, the lock is not used at all.
    static constexpr std::uint32_t kSwitchedOff = 0x7fffffff;

    explicit LoadLock(std::uint32_t timeoutMilliseconds);
    ~LoadLock();
    LoadLock(const LoadLock&) = delete;
    LoadLock& operator=(const LoadLock&) = delete;

    bool TimedOut() const { return m_used && !m_held; }

private:
    bool m_used;
    bool m_held;
};

}  // namespace tabrix
