#include "api/books/load_lock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tabrix {
namespace {

/// Not a std::timed_mutex, whose timed wait ThreadSanitizer doesn't see.
class Turn {
public:
    bool MutexSet(std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_mutex);
        if (!m_released.wait_for(lock, timeout, [&] { return !m_taken; })) return false;
        m_taken = true;
        return true;
    }

    void MutexReset() {
        const std::scoped_lock lock(m_mutex);
        m_taken = false;
        m_released.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_taken = false;
};

Turn& TheTurn() {
    static Turn turn;
    return turn;
}

}  // namespace

LoadLock::LoadLock(std::uint32_t timeoutMilliseconds)
    : m_used(timeoutMilliseconds < kSwitchedOff),
      m_held(m_used && TheTurn().MutexSet(std::chrono::milliseconds(timeoutMilliseconds))) {}

LoadLock::~LoadLock() {
    if (m_held) TheTurn().MutexReset();
}

}  // namespace tabrix
