/*
 * Keeps the audio call table in use, which install overwrites whole.
 */
#include "xuiAudioLayer.h"

namespace {
xuiAudioLayer theAudioLayer;
}

const xuiAudioLayer &xuiAudioLayer::current() { return theAudioLayer; }

void xuiAudioLayer::install(const xuiAudioLayer &layer) { theAudioLayer = layer; }
