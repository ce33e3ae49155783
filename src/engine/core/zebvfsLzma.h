// Decoding of the resource archive's packed entries (LZMA alone streams).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Decodes one LZMA alone stream (13-byte header, then the raw stream) into at most outLimit
// bytes. Answers the bytes produced; a stream the decoder rejects, or one that ends before it
// is complete, answers nothing at all (bytes of a damaged stream are not trusted).
std::vector<uint8_t> zebvfsDecodeLzma(const uint8_t *stream, size_t streamSize, size_t outLimit);
