#include "qelGlobals.h"

// Built in this order, destroyed in the reverse one.
qelQuenthira theApplication;
const char16_t *const theProductTitle = u"Quenthira";
int32_t theTickTimer = 0;
osInstanceLock theInstanceLock;
