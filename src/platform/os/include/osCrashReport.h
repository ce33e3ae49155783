// Crash reporting: the fatal signals are named like the processor exceptions of the game's
// exception-code table, reported on standard error, and the process then ends by the signal.
#pragma once
#include <cstdint>

// The exception codes the names are looked up by.
enum : uint32_t {
    osExceptionGuardPage = 0x80000001,
    osExceptionDatatypeMisalignment = 0x80000002,
    osExceptionBreakpoint = 0x80000003,
    osExceptionSingleStep = 0x80000004,
    osExceptionAccessViolation = 0xC0000005,
    osExceptionInPageError = 0xC0000006,
    osExceptionInvalidHandle = 0xC0000008,
    osExceptionIllegalInstruction = 0xC000001D,
    osExceptionNoncontinuableException = 0xC0000025,
    osExceptionInvalidDisposition = 0xC0000026,
    osExceptionArrayBoundsExceeded = 0xC000008C,
    osExceptionFltDenormalOperand = 0xC000008D,
    osExceptionFltDivideByZero = 0xC000008E,
    osExceptionFltInexactResult = 0xC000008F,
    osExceptionFltInvalidOperation = 0xC0000090,
    osExceptionFltOverflow = 0xC0000091,
    osExceptionFltStackCheck = 0xC0000092,
    osExceptionFltUnderflow = 0xC0000093,
    osExceptionIntDivideByZero = 0xC0000094,
    osExceptionIntOverflow = 0xC0000095,
    osExceptionPrivInstruction = 0xC0000096,
    osExceptionStackOverflow = 0xC00000FD,
    osExceptionControlCExit = 0xC000013A,
};

// The exception code for a fatal signal and its si_code; 0 for a signal that is not a crash.
uint32_t osCrashCode(int signal, int signalCode) noexcept;

// Names an exception code; must be async-signal-safe (a constant table lookup) and answer ASCII.
using osCrashNameFn = const char16_t *(*)(uint32_t code);

// Installs the handlers for SIGSEGV, SIGFPE, SIGILL and SIGBUS, on an alternate stack so that a
// stack overflow of the calling thread is reported too (as the stack-overflow code). Each writes
// the name to standard error and then lets the signal end the process as it would have without
// the handler.
void osInstallCrashReport(osCrashNameFn nameOf);
