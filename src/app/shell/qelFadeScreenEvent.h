// The fade of a screen's node: in from black or over the last frame, or out to black.
#pragma once
#include "qelFadeEvent.h"

class qelFadeScreenEvent : public qelFadeEvent {};
