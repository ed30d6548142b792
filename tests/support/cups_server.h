#pragma once

#include <sys/types.h>

#include "support/files.h"

namespace tabrix::test {

/// A CUPS scheduler on a private socket, which this process asks for as long as the object lives. It has the
/// printers "Office", the default, and "Archive", both as tests/support/printer.ppd describes them.
class CupsServer {
public:
    CupsServer();
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

private:
    void WriteConfiguration() const;

    Scratch m_root;
    std::string m_socket = m_root.Path("cups.sock");
    pid_t m_process = 0;
};

}  // namespace tabrix::test
