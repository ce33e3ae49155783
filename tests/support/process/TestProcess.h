// Runs a program as a child process for end-to-end tests: its environment is the test's own with
// changes, its standard output and error are captured, and waiting has a time limit.
#pragma once
#include <sys/types.h>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"

struct TestProcessResult {
    bool timedOut = false;  // killed after the time limit
    int exitCode = -1;      // when it exited
    int signal = 0;         // when a signal ended it
    std::string out, err;   // what it wrote

    bool exitedWith(int code) const { return !timedOut && signal == 0 && exitCode == code; }
};

class TestProcess {
public:
    explicit TestProcess(std::string program, std::vector<std::string> args = {});
    // Kills the child if it still runs.
    ~TestProcess();
    TestProcess(const TestProcess &) = delete;
    TestProcess &operator=(const TestProcess &) = delete;

    // Changes to the environment the child starts with (before start()).
    TestProcess &setEnv(const std::string &name, const std::string &value);
    TestProcess &unsetEnv(const std::string &name);

    void start();
    pid_t pid() const { return m_pid; }
    // True while the child has not ended (reaps it when it has).
    bool running();
    void sendSignal(int signal);
    // Waits for the end; after the limit the child is killed and the result says timedOut.
    TestProcessResult wait(std::chrono::milliseconds limit = std::chrono::seconds(20));
    // What the child wrote to standard error so far.
    std::string errSoFar() const;

private:
    std::vector<std::string> environment() const;

    std::string m_program;
    std::vector<std::string> m_args;
    std::map<std::string, std::optional<std::string>> m_envChanges;
    TempDir m_capture;
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

// Polls a condition every few milliseconds until it holds or the limit passes.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit);
