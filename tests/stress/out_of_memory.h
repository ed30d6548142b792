#pragma once

namespace tabrix::test {

/// While it lives, operator new throws after so many allocations: once, or from then on.
class OutOfMemory {
public:
    OutOfMemory(int after, bool lasting);
    ~OutOfMemory();
    OutOfMemory(const OutOfMemory&) = delete;
    OutOfMemory& operator=(const OutOfMemory&) = delete;

    /// Counts an allocation, and tells whether it is one that fails.
    bool Fails() { return m_lasting ? --m_left < 0 : --m_left == -1; }
    bool HasStruck() const { return m_left < 0; }

private:
    int m_left;
    bool m_lasting;
};

}  // namespace tabrix::test
