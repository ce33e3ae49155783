#include "osCrashReport.h"

#include <pthread.h>
#include <unistd.h>
#include <csignal>
#include <cstdint>
#include <initializer_list>

namespace {

osCrashNameFn theCrashName = nullptr;
alignas(16) char theAlternateStack[64 * 1024];
// The lowest address of the installing thread's stack; a fault just below it is a stack overflow.
uintptr_t theStackLimit = 0;
constexpr uintptr_t kStackGuardRange = 1024 * 1024;  // the gap the kernel keeps below a stack
constexpr uintptr_t kStackLastPage = 4096;           // a fault in the stack's own last page counts too

uintptr_t currentStackLimit() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
    void *low = nullptr;
    size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &low, &size) == 0;
    pthread_attr_destroy(&attributes);
    return known ? reinterpret_cast<uintptr_t>(low) : 0;
}

bool isStackOverflow(const void *address) {
    const auto fault = reinterpret_cast<uintptr_t>(address);
    return theStackLimit != 0 && fault < theStackLimit + kStackLastPage && fault + kStackGuardRange >= theStackLimit;
}

uint32_t fpeCode(int signalCode) {
    switch (signalCode) {
        case FPE_INTDIV:
            return osExceptionIntDivideByZero;
        case FPE_INTOVF:
            return osExceptionIntOverflow;
        case FPE_FLTDIV:
            return osExceptionFltDivideByZero;
        case FPE_FLTOVF:
            return osExceptionFltOverflow;
        case FPE_FLTUND:
            return osExceptionFltUnderflow;
        case FPE_FLTRES:
            return osExceptionFltInexactResult;
        case FPE_FLTSUB:
            return osExceptionArrayBoundsExceeded;
        default:
            return osExceptionFltInvalidOperation;
    }
}

// Writes only with write(2): nothing here may allocate or lock.
void writeAscii(const char16_t *text) {
    char buffer[128];
    size_t length = 0;
    for (; text && text[length] && length < sizeof buffer - 1; ++length)
        buffer[length] = text[length] < 0x80 ? static_cast<char>(text[length]) : '?';
    buffer[length++] = '\n';
    ssize_t ignored = write(STDERR_FILENO, buffer, length);
    (void)ignored;
}

void crashHandler(int signal, siginfo_t *info, void *) {
    uint32_t code = osCrashCode(signal, info ? info->si_code : 0);
    if (signal == SIGSEGV && info && isStackOverflow(info->si_addr)) code = osExceptionStackOverflow;
    writeAscii(theCrashName ? theCrashName(code) : u"Unknown");
    // The handler was installed with SA_RESETHAND: the default action is back, and the signal,
    // raised again, ends the process once this handler returns (a fault re-faults by itself).
    raise(signal);
}

}  // namespace

uint32_t osCrashCode(int signal, int signalCode) noexcept {
    switch (signal) {
        case SIGSEGV:
            return osExceptionAccessViolation;
        case SIGFPE:
            return fpeCode(signalCode);
        case SIGILL:
            return (signalCode == ILL_PRVOPC || signalCode == ILL_PRVREG) ? osExceptionPrivInstruction
                                                                          : osExceptionIllegalInstruction;
        case SIGBUS:
            return signalCode == BUS_ADRALN ? osExceptionDatatypeMisalignment : osExceptionInPageError;
        default:
            return 0;
    }
}

void osInstallCrashReport(osCrashNameFn nameOf) {
    theCrashName = nameOf;
    theStackLimit = currentStackLimit();
    stack_t stack{};
    stack.ss_sp = theAlternateStack;
    stack.ss_size = sizeof theAlternateStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = crashHandler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGFPE, SIGILL, SIGBUS}) sigaction(signal, &action, nullptr);
}
