/*
 * Forks and executes a program with its output sent to files in a temporary folder, then polls for
 * its end. start() sets m_pid, and whichever of running() or wait() reaps the child stores its
 * status in m_status, which marks it as ended from then on. Capturing to files rather than pipes
 * means the child cannot block on a full pipe while the test is not reading.
 */
#include "TestProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char **environ;

TestProcess::TestProcess(std::string program, std::vector<std::string> args)
    : m_program(std::move(program)), m_args(std::move(args)) {}

TestProcess::~TestProcess() {
    if (running()) {
        // SIGKILL cannot be caught, so the blocking waitpid ends soon and leaves no zombie.
        kill(m_pid, SIGKILL);
        int status;
        waitpid(m_pid, &status, 0);
    }
}

TestProcess &TestProcess::setEnv(const std::string &name, const std::string &value) {
    m_envChanges[name] = value;
    return *this;
}

TestProcess &TestProcess::unsetEnv(const std::string &name) {
    m_envChanges[name] = std::nullopt;
    return *this;
}

std::vector<std::string> TestProcess::environment() const {
    std::vector<std::string> result;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        const std::string name = text.substr(0, text.find('='));
        // Changed names are left out here and the set ones added below, so a changed name appears
        // at most once and an unset one not at all.
        if (!m_envChanges.count(name)) result.push_back(text);
    }
    for (const auto &[name, value] : m_envChanges)
        if (value) result.push_back(name + "=" + *value);
    return result;
}

void TestProcess::start() {
    // Everything the child needs is prepared before fork: after it only async-signal-safe calls.
    std::vector<std::string> env = environment();
    // These arrays point into env, m_program and m_args, which must stay unchanged until execve.
    std::vector<char *> envp, argv;
    for (auto &entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    argv.push_back(m_program.data());
    for (auto &arg : m_args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string outPath = m_capture.file("stdout"), errPath = m_capture.file("stderr");
    // O_CLOEXEC closes the original descriptors at execve; the copies dup2 makes do not inherit
    // the flag and stay open.
    const int outFd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (outFd < 0 || errFd < 0) throw std::runtime_error("cannot create the capture files");

    m_pid = fork();
    if (m_pid == 0) {
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        execve(m_program.c_str(), argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and stdio buffers copied
        // from the test, and the test sees exit code 127.
        _exit(127);
    }
    close(outFd);
    close(errFd);
    if (m_pid < 0) throw std::runtime_error("fork failed");
}

bool TestProcess::running() {
    // A reaped pid may be reused by the system, so it is not asked about again; a pid of -1 would
    // make waitpid take any child.
    if (m_pid <= 0 || m_status) return false;
    int status;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_status = status;
        return false;
    }
    return true;
}

void TestProcess::sendSignal(int signal) {
    if (running()) kill(m_pid, signal);
}

TestProcessResult TestProcess::wait(std::chrono::milliseconds limit) {
    TestProcessResult result;
    if (!waitUntil([this] { return !running(); }, limit)) {
        kill(m_pid, SIGKILL);
        int status;
        waitpid(m_pid, &status, 0);
        m_status = status;
        result.timedOut = true;
    }
    if (m_status && WIFEXITED(*m_status)) result.exitCode = WEXITSTATUS(*m_status);
    if (m_status && WIFSIGNALED(*m_status) && !result.timedOut) result.signal = WTERMSIG(*m_status);
    result.out = readWholeFile(m_capture.file("stdout"));
    result.err = readWholeFile(m_capture.file("stderr"));
    return result;
}

std::string TestProcess::errSoFar() const { return readWholeFile(m_capture.file("stderr")); }

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The condition is tested before the deadline, so even a zero limit checks it once.
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
