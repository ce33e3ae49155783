// Header-only, so each program that includes it gets its own count (it needs the engine's
// binding, which not every test program links).
// Counts the turned and scaled copies the platform makes while installed, handing every call on
// to the table bound before, which comes back afterwards.
#pragma once
#include "zeb.h"

class CopyCounter {
public:
    CopyCounter() : m_table(*theZebFunctionTable), m_previous(theZebFunctionTable) {
        theReal = m_previous;
        made = 0;
        m_table.zebSDLRotateTexture = [](zebImage *image, double degrees, int32_t smooth) {
            ++made;
            return theReal->zebSDLRotateTexture(image, degrees, smooth);
        };
        m_table.zebSDLScaleTexture = [](zebImage *image, double scaleX, double scaleY, int32_t smooth) {
            ++made;
            return theReal->zebSDLScaleTexture(image, scaleX, scaleY, smooth);
        };
        m_table.zebSDLTransformTexture = [](zebImage *image, double degrees, double scaleX, double scaleY,
                                            int32_t smooth) {
            ++made;
            return theReal->zebSDLTransformTexture(image, degrees, scaleX, scaleY, smooth);
        };
        theZebFunctionTable = &m_table;
    }
    ~CopyCounter() { theZebFunctionTable = m_previous; }
    CopyCounter(const CopyCounter &) = delete;
    CopyCounter &operator=(const CopyCounter &) = delete;

    static inline int made = 0;

private:
    static inline zebFunctionTable *theReal = nullptr;
    zebFunctionTable m_table;
    zebFunctionTable *m_previous;
};
