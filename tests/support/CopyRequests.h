// Header-only, so each program that includes it gets its own record (it needs the engine's
// binding, which not every test program links).
// Records the turned and scaled copies the platform is asked for and those it is asked to start
// ahead, as requests of zebSDLTransformTexture, handing every call on; the table bound before
// comes back afterwards.
#pragma once
#include <utility>
#include <vector>

#include "zeb.h"

class CopyRequests {
public:
    struct Request {
        const zebImage *image;
        double degrees, scaleX, scaleY;
        bool operator==(const Request &) const = default;
    };

    CopyRequests() : m_table(*theZebFunctionTable), m_previous(theZebFunctionTable) {
        theReal = m_previous;
        made.clear();
        ahead.clear();
        m_table.zebSDLRotateTexture = [](zebImage *image, double degrees, int32_t smooth) {
            made.push_back({image, degrees, 1, 1});
            return theReal->zebSDLRotateTexture(image, degrees, smooth);
        };
        m_table.zebSDLScaleTexture = [](zebImage *image, double scaleX, double scaleY, int32_t smooth) {
            made.push_back({image, 0, scaleX, scaleY});
            return theReal->zebSDLScaleTexture(image, scaleX, scaleY, smooth);
        };
        m_table.zebSDLTransformTexture = [](zebImage *image, double degrees, double scaleX, double scaleY,
                                            int32_t smooth) {
            made.push_back({image, degrees, scaleX, scaleY});
            return theReal->zebSDLTransformTexture(image, degrees, scaleX, scaleY, smooth);
        };
        m_table.zebSDLPrepareTransformTexture = [](zebImage *image, double degrees, double scaleX, double scaleY,
                                                   int32_t smooth) {
            ahead.push_back({image, degrees, scaleX, scaleY});
            theReal->zebSDLPrepareTransformTexture(image, degrees, scaleX, scaleY, smooth);
        };
        theZebFunctionTable = &m_table;
    }
    ~CopyRequests() { theZebFunctionTable = m_previous; }
    CopyRequests(const CopyRequests &) = delete;
    CopyRequests &operator=(const CopyRequests &) = delete;

    // The requests of one list since it was last taken.
    static std::vector<Request> take(std::vector<Request> &list) { return std::exchange(list, {}); }

    static inline std::vector<Request> made, ahead;

private:
    static inline zebFunctionTable *theReal = nullptr;
    zebFunctionTable m_table;
    zebFunctionTable *m_previous;
};
