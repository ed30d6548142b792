/*
 * Runs a private cupsd for a test and points this process's CUPS client at it. The constructor
 * writes the configuration, forks the daemon, waits until its socket answers and only then sets
 * CUPS_SERVER; the destructor undoes this in reverse. Configuration, socket and logs lie in one
 * scratch folder, which as a member outlives the destructor's body and so the daemon.
 */
#include "support/cups_server.h"

#include <cups/cups.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace tabrix::test {
namespace {

bool Listens(const std::string& socket) {
    http_t* connection =
        httpConnect2(socket.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
    const bool listens = connection != nullptr;
    httpClose(connection);
    return listens;
}

}  // namespace

CupsServer::CupsServer() {
    WriteConfiguration();
    const std::string daemon = m_root.Path("cupsd.conf");
    const std::string files = m_root.Path("cups-files.conf");
    m_process = fork();
    if (m_process < 0) throw std::runtime_error("can't fork");
    if (m_process == 0) {
        // The kernel kills the daemon if the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", daemon.c_str(), "-s", files.c_str(), nullptr);
        // Reached only if execl fails. _exit skips the exit handlers and stream buffers that the
        // child has copied from the test process.
        _exit(1);
    }
    while (!Listens(m_socket)) {
        // With WNOHANG the result is 0 while the daemon runs, so another value means that it has
        // ended and the socket will never answer.
        if (waitpid(m_process, nullptr, WNOHANG) != 0) throw std::runtime_error("cupsd did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Either variable would override the default printer that the scheduler names.
    for (const char* usersDefault : {"PRINTER", "LPDEST"}) unsetenv(usersDefault);
    setenv("CUPS_SERVER", m_socket.c_str(), 1);
    cupsSetServer(nullptr);  // forgets the server of an earlier test
}

CupsServer::~CupsServer() {
    unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
    kill(m_process, SIGKILL);
    waitpid(m_process, nullptr, 0);
}

void CupsServer::WriteConfiguration() const {
    WriteFile(m_root.Path("cupsd.conf"), "Listen " + m_socket + "\nBrowsing No\n");

    std::string files = "ServerRoot " + m_root.Folder() + '\n';
    for (const char* place :
         {"StateDir", "CacheDir", "RequestRoot", "TempDir", "AccessLog", "ErrorLog", "PageLog", "Printcap"}) {
        // Each directive's name doubles as the name of its file or folder, as in "StateDir
        // <root>/StateDir".
        files += place + (' ' + m_root.Path(place)) + '\n';
    }
    std::filesystem::create_directory(m_root.Path("TempDir"));
    WriteFile(m_root.Path("cups-files.conf"), files);

    WriteFile(m_root.Path("printers.conf"),
              "<Printer Archive>\nDeviceURI file:///dev/null\n</Printer>\n"
              "<DefaultPrinter Office>\nDeviceURI file:///dev/null\n</DefaultPrinter>\n");
    std::filesystem::create_directory(m_root.Path("ppd"));
    for (const char* description : {"ppd/Archive.ppd", "ppd/Office.ppd"}) {
        std::filesystem::copy_file(TestFile("support/printer.ppd"), m_root.Path(description));
    }
}

}  // namespace tabrix::test
