/*
 * Checks how a signal and its code become an exception code, and what a crashing process leaves
 * behind. The table test calls the mapping directly. The death tests install the report with
 * nameForTest as its naming callback, crash in a child process, and expect the name on stderr and
 * an end by the original signal.
 */
#include "osCrashReport.h"

#include <gtest/gtest.h>
#include <csignal>

namespace {

struct CrashCase {
    int signal;
    int signalCode;
    // 0 stands for a signal that has no exception code, as with SIGINT and SIGTERM.
    uint32_t expected;
};

TEST(OsCrashReport, SignalsMapToTheMatchingExceptionCodes) {
    const CrashCase cases[] = {
        {SIGSEGV, SEGV_MAPERR, osExceptionAccessViolation},
        {SIGSEGV, SEGV_ACCERR, osExceptionAccessViolation},
        {SIGFPE, FPE_INTDIV, osExceptionIntDivideByZero},
        {SIGFPE, FPE_INTOVF, osExceptionIntOverflow},
        {SIGFPE, FPE_FLTDIV, osExceptionFltDivideByZero},
        {SIGFPE, FPE_FLTOVF, osExceptionFltOverflow},
        {SIGFPE, FPE_FLTUND, osExceptionFltUnderflow},
        {SIGFPE, FPE_FLTRES, osExceptionFltInexactResult},
        {SIGFPE, FPE_FLTINV, osExceptionFltInvalidOperation},
        {SIGFPE, FPE_FLTSUB, osExceptionArrayBoundsExceeded},
        {SIGILL, ILL_ILLOPC, osExceptionIllegalInstruction},
        {SIGILL, ILL_PRVOPC, osExceptionPrivInstruction},
        {SIGILL, ILL_PRVREG, osExceptionPrivInstruction},
        {SIGBUS, BUS_ADRALN, osExceptionDatatypeMisalignment},
        {SIGBUS, BUS_ADRERR, osExceptionInPageError},
        {SIGINT, 0, 0},
        {SIGTERM, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(osCrashCode(c.signal, c.signalCode), c.expected) << c.signal << "/" << c.signalCode;
}

// The texts are made up for the test, so finding one on stderr proves that the callback was asked
// with the right code.
const char16_t *nameForTest(uint32_t code) {
    switch (code) {
        case osExceptionAccessViolation:
            return u"ACCESS_VIOLATION_NAMED";
        case osExceptionStackOverflow:
            return u"STACK_OVERFLOW_NAMED";
        default:
            return u"OTHER";
    }
}

// Deep enough to run through any stack; the volatile buffer keeps every frame alive.
int recurseForever(int depth) {
    if (depth < 0) return 0;  // never: the stack ends long before
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    // Reading the buffer after the call returns keeps this from being a tail call, which could be
    // turned into a loop that uses no more stack.
    return recurseForever(depth + 1) + frame[0];
}

TEST(OsCrashReportDeathTest, ReportsTheNameAndEndsByTheSignal) {
    // This style starts the test program afresh for the child instead of going on from a plain
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            osInstallCrashReport(nameForTest);
            raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "ACCESS_VIOLATION_NAMED\n");
}

// Running out of stack also arrives as SIGSEGV, so only the name tells it from a bad access. The
// handler needs a stack of its own here, because the normal one has no room left.
TEST(OsCrashReportDeathTest, AStackOverflowIsNamedAsSuch) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            osInstallCrashReport(nameForTest);
            recurseForever(0);
        },
        testing::KilledBySignal(SIGSEGV), "STACK_OVERFLOW_NAMED\n");
}

}  // namespace
