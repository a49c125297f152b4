// Run-length packing of the chunks of a game file.
//
// A packed chunk is a sequence of tokens: a control byte n in 1..127 followed
// by n bytes copied as they are, or a control byte 128 + n (n in 3..127)
// followed by one byte repeated n times.
#pragma once

#include <cstdint>

// Room for the packed form of one chunk while a file is written.
constexpr int32_t kPackBufferSize = 6000000;

// Packs `n` bytes into `out`. Returns the packed length, or -1 when the packed
// form would reach `outCapacity` (the chunk is then stored unpacked).
int32_t PackBytes(const uint8_t* in, int32_t n, uint8_t* out, int32_t outCapacity);

// Packs a chunk of *length bytes through the pack buffer. Returns the bytes to
// store: the packed form (flag 1, *length its size) when it is smaller than
// the chunk, otherwise the chunk itself (flag 0, *length unchanged).
const uint8_t* PackChunk(int32_t* length, uint8_t* packed, const void* data);
// Releases the pack buffer (at the end of every write: chunks of one write
// share it).
void FreePackBuffer();

// Expands packed bytes into `table`, never writing past `capacity`; a token
// that would pass it is cut there. Returns the number of bytes produced.
int32_t UnpackChunk(const uint8_t* stored, int32_t storedLength, void* table, int32_t capacity);

// The checked form used by the file reader: -1 when a token runs past the
// capacity or past the stored bytes, or a control byte is not a token;
// otherwise the number of bytes produced.
int32_t UnpackChunkChecked(const uint8_t* stored, int32_t storedLength, void* table,
                           int32_t capacity);

// The number of bytes packed bytes expand to, or -1 when they are not a
// sequence of whole tokens.
int64_t UnpackedLength(const uint8_t* stored, int32_t storedLength);
