// Decoding of the resource archive's packed entries (LZMA alone streams).
#pragma once
#include <cstddef>
#include <cstdint>

#include "zebvfsBlock.h"

// The most one packed entry may unpack to: 64 MiB. The game's files (documents, full-screen
// images, music loops, effects of a few seconds) are far below it, while a few hundred packed
// kilobytes claiming up to 2 GiB in the table could otherwise take that much memory.
constexpr size_t zebvfsMaxUnpackedSize = size_t(64) << 20;

// Decodes one LZMA alone stream (13-byte header, then the raw stream) into at most outLimit
// bytes, the table's size: the header gives the properties, and its own sizes do not limit what
// opens. Answers the bytes produced; a stream the decoder rejects, or one that ends before it
// is complete, answers nothing at all (bytes of a damaged stream are not trusted), and so does
// an outLimit above zebvfsMaxUnpackedSize. Throws std::bad_alloc when there is no memory for
// the output.
zebvfsBlock zebvfsDecodeLzma(const uint8_t *stream, size_t streamSize, size_t outLimit);
