/*
 * Gives one holder at a time in the process the turn: the constructor waits for it up to the
 * timeout, and the destructor passes it on. A timeout of kSwitchedOff or more skips the wait.
 */
#include "api/load_lock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tabrix {
namespace {

/// Not a std::timed_mutex, whose timed wait ThreadSanitizer doesn't see.
struct Turn {
    std::mutex mutex;
    std::condition_variable released;
    bool taken = false;
};

Turn& TheTurn() {
    static Turn turn;
    return turn;
}

}  // namespace

LoadLock::LoadLock(std::uint32_t timeoutMilliseconds) : m_used(timeoutMilliseconds < kSwitchedOff) {
    if (!m_used) return;
    Turn& turn = TheTurn();
    std::unique_lock lock(turn.mutex);
    m_held = turn.released.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds),
                                    [&] { return !turn.taken; });
    if (m_held) turn.taken = true;
}

LoadLock::~LoadLock() {
    // A lock that timed out never took the turn, and must not release another holder's.
    if (!m_held) return;
    Turn& turn = TheTurn();
    const std::scoped_lock lock(turn.mutex);
    turn.taken = false;
    turn.released.notify_one();
}

}  // namespace tabrix
