#include "qelGlobals.h"

// Built in this order, destroyed in the reverse one.
qelQuenthira theApplication;
std::u16string theXMLExtensionName = u"qz";
const char16_t *const theProductTitle = u"Quenthira";
int32_t theTickTimer = 0;
osInstanceLock theInstanceLock;
