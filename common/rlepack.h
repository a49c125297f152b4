// Run-length packing of the chunks of a game file.
//
// A packed chunk is a sequence of tokens: a control byte n in 1..127 followed
// by n bytes copied as they are, or a control byte 128 + n (n in 3..127)
// followed by one byte repeated n times.
#pragma once

#include <cstddef>
#include <cstdint>

// The longest packed form a chunk may have: one that would reach it is given
// up and the chunk stored unpacked.
constexpr int32_t kPackBufferSize = 6000000;

// Packs `n` bytes into `out`. Returns the packed length, or -1 when the packed
// form would reach `outCapacity` (the chunk is then stored unpacked).
int32_t PackBytes(const uint8_t* in, int32_t n, uint8_t* out, int32_t outCapacity);

// The room StoreChunk needs for a chunk of `n` bytes: the chunk itself and
// the one token by which a packed form that does not pay may pass it before
// packing gives up.
std::size_t StoredChunkRoom(int32_t n);
// Writes the stored form of a chunk of `n` bytes to `out` (StoredChunkRoom(n)
// bytes of room): the packed form (*packed 1) when it is smaller than the
// chunk, otherwise the chunk itself (*packed 0). Returns the stored length.
int32_t StoreChunk(const void* data, int32_t n, uint8_t* out, uint8_t* packed);

// Packs a chunk of *length bytes through the pack buffer, which is kept from
// one call to the next and grows to the room of the largest chunk. Returns
// the bytes to store: the packed form (flag 1, *length its size) when it is
// smaller than the chunk, otherwise the chunk itself (flag 0, *length
// unchanged).
const uint8_t* PackChunk(int32_t* length, uint8_t* packed, const void* data);
// Gives the pack buffer's memory back.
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
