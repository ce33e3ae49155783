/*
 * Checks the mapping from 32-bit exception codes to their names, first by calling it directly over
 * a table, then through the crash report, which takes the same function as a callback and must
 * print its result when the process dies.
 */
#include "qelExceptionCodeName.h"

#include "osCrashReport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct NameCase {
    uint32_t code;
    // A string object rather than a pointer, so EXPECT_EQ compares the characters.
    std::u16string name;
};

TEST(QelExceptionCodeName, NamesEveryStandardCodeAndUnknownOtherwise) {
    // Unlisted codes must give "Unknown" even between named neighbours: 0xC0000007 lies between
    // 0xC0000006 and 0xC0000008, so a lookup by range would fail here.
    const NameCase cases[] = {
        {0x80000001, u"EXCEPTION_GUARD_PAGE"},
        {0x80000002, u"EXCEPTION_DATATYPE_MISALIGNMENT"},
        {0x80000003, u"EXCEPTION_BREAKPOINT"},
        {0x80000004, u"EXCEPTION_SINGLE_STEP"},
        {0xC0000005, u"EXCEPTION_ACCESS_VIOLATION"},
        {0xC0000006, u"EXCEPTION_IN_PAGE_ERROR"},
        {0xC0000008, u"EXCEPTION_INVALID_HANDLE"},
        {0xC000001D, u"EXCEPTION_ILLEGAL_INSTRUCTION"},
        {0xC0000025, u"EXCEPTION_NONCONTINUABLE_EXCEPTION"},
        {0xC0000026, u"EXCEPTION_INVALID_DISPOSITION"},
        {0xC000008C, u"EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
        {0xC000008D, u"EXCEPTION_FLT_DENORMAL_OPERAND"},
        {0xC000008E, u"EXCEPTION_FLT_DIVIDE_BY_ZERO"},
        {0xC000008F, u"EXCEPTION_FLT_INEXACT_RESULT"},
        {0xC0000090, u"EXCEPTION_FLT_INVALID_OPERATION"},
        {0xC0000091, u"EXCEPTION_FLT_OVERFLOW"},
        {0xC0000092, u"EXCEPTION_FLT_STACK_CHECK"},
        {0xC0000093, u"EXCEPTION_FLT_UNDERFLOW"},
        {0xC0000094, u"EXCEPTION_INT_DIVIDE_BY_ZERO"},
        {0xC0000095, u"EXCEPTION_INT_OVERFLOW"},
        {0xC0000096, u"EXCEPTION_PRIV_INSTRUCTION"},
        {0xC00000FD, u"EXCEPTION_STACK_OVERFLOW"},
        {0xC000013A, u"CONTROL_C_EXIT"},
        {0, u"Unknown"},
        {0xC0000007, u"Unknown"},
        {0xE06D7363, u"Unknown"},
        {0xFFFFFFFF, u"Unknown"},
    };
    for (const auto &c : cases) EXPECT_EQ(qelExceptionCodeName(c.code), c.name) << std::hex << c.code;
}

TEST(QelExceptionCodeNameDeathTest, AnIllegalInstructionIsReportedByName) {
    // Runs the statement in a freshly started process, so the handler is installed there and not
    // in the test runner.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The report must leave the process to die of SIGILL; a normal exit after printing fails the
    // test.
    EXPECT_EXIT(
        {
            osInstallCrashReport(qelExceptionCodeName);
            __builtin_trap();
        },
        testing::KilledBySignal(SIGILL), "EXCEPTION_ILLEGAL_INSTRUCTION\n");
}

}  // namespace
