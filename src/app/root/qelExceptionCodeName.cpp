/*
 * Turns a processor exception code into fixed text with a single switch and no state. Each path
 * returns a string literal, so nothing is allocated, the caller frees nothing and the pointer
 * stays valid for the whole run.
 */
#include "qelExceptionCodeName.h"

#include "osCrashReport.h"

// The result is never null, so a caller can pass it on untested, as main does to osMessageBox. For
// example, osExceptionIntDivideByZero gives EXCEPTION_INT_DIVIDE_BY_ZERO. Two constants of equal
// value would not compile here, because case labels must differ.
const char16_t *qelExceptionCodeName(uint32_t code) noexcept {
    switch (code) {
        case osExceptionGuardPage:
            return u"EXCEPTION_GUARD_PAGE";
        case osExceptionDatatypeMisalignment:
            return u"EXCEPTION_DATATYPE_MISALIGNMENT";
        case osExceptionBreakpoint:
            return u"EXCEPTION_BREAKPOINT";
        case osExceptionSingleStep:
            return u"EXCEPTION_SINGLE_STEP";
        case osExceptionAccessViolation:
            return u"EXCEPTION_ACCESS_VIOLATION";
        case osExceptionInPageError:
            return u"EXCEPTION_IN_PAGE_ERROR";
        case osExceptionInvalidHandle:
            return u"EXCEPTION_INVALID_HANDLE";
        case osExceptionIllegalInstruction:
            return u"EXCEPTION_ILLEGAL_INSTRUCTION";
        case osExceptionNoncontinuableException:
            return u"EXCEPTION_NONCONTINUABLE_EXCEPTION";
        case osExceptionInvalidDisposition:
            return u"EXCEPTION_INVALID_DISPOSITION";
        case osExceptionArrayBoundsExceeded:
            return u"EXCEPTION_ARRAY_BOUNDS_EXCEEDED";
        case osExceptionFltDenormalOperand:
            return u"EXCEPTION_FLT_DENORMAL_OPERAND";
        case osExceptionFltDivideByZero:
            return u"EXCEPTION_FLT_DIVIDE_BY_ZERO";
        case osExceptionFltInexactResult:
            return u"EXCEPTION_FLT_INEXACT_RESULT";
        case osExceptionFltInvalidOperation:
            return u"EXCEPTION_FLT_INVALID_OPERATION";
        case osExceptionFltOverflow:
            return u"EXCEPTION_FLT_OVERFLOW";
        case osExceptionFltStackCheck:
            return u"EXCEPTION_FLT_STACK_CHECK";
        case osExceptionFltUnderflow:
            return u"EXCEPTION_FLT_UNDERFLOW";
        case osExceptionIntDivideByZero:
            return u"EXCEPTION_INT_DIVIDE_BY_ZERO";
        case osExceptionIntOverflow:
            return u"EXCEPTION_INT_OVERFLOW";
        case osExceptionPrivInstruction:
            return u"EXCEPTION_PRIV_INSTRUCTION";
        case osExceptionStackOverflow:
            return u"EXCEPTION_STACK_OVERFLOW";
        // This text lacks the EXCEPTION_ prefix of the other named codes, so a search by that
        // prefix misses it.
        case osExceptionControlCExit:
            return u"CONTROL_C_EXIT";
        // A code added to osCrashReport.h reads as Unknown until it gets a case above.
        default:
            return u"Unknown";
    }
}
