#include "qelQuenthira.h"

qelQuenthira::qelQuenthira() = default;

qelQuenthira::~qelQuenthira() = default;
