#pragma once
#include "Exception.h"

// A document declares an encoding the XML reader does not know ("unknown encoding"). The readers
// of the user's own files catch it and treat the file as damaged; everywhere else it ends the game
// as any Exception does.
class EncodingException : public Exception {
public:
    EncodingException(const char16_t *sourceFile, int32_t line);
    virtual const char16_t *className() const;
};
