#include "common/rlepack.h"

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<uint8_t[]> gPackBuffer;

} // namespace

int32_t PackBytes(const uint8_t* in, int32_t n, uint8_t* out, int32_t outCapacity) {
    int32_t p = 0;
    int32_t o = 0;
    while (p < n) {
        // Scan one token: at most 127 bytes, stopping at the first run of
        // three or more when literal bytes stand before it, or at the end of
        // a run that starts the token.
        int runByte = -1;
        int32_t runCount = 0;
        int32_t runStart = p;
        int32_t scanned = 0;
        for (int32_t i = p; i < n && scanned < 127; ++i) {
            uint8_t b = in[i];
            ++scanned;
            if (runByte < 0 || b == runByte) {
                if (runByte < 0) runStart = i;
                ++runCount;
                runByte = b;
                if (runCount >= 3 && runCount < scanned) break;
            } else {
                if (runCount >= 3) break;
                runByte = b;
                runCount = 1;
                runStart = i;
            }
        }
        if (scanned + o + 1 >= outCapacity) return -1;
        if (runCount < 3) {
            out[o++] = static_cast<uint8_t>(scanned);
            std::memcpy(out + o, in + p, static_cast<std::size_t>(scanned));
            o += scanned;
            p += scanned;
        } else if (runStart == p) {
            out[o++] = static_cast<uint8_t>(128 + runCount);
            out[o++] = static_cast<uint8_t>(runByte);
            p += runCount;
        } else {
            int32_t literal = runStart - p;
            out[o++] = static_cast<uint8_t>(literal);
            std::memcpy(out + o, in + p, static_cast<std::size_t>(literal));
            o += literal;
            p = runStart;
        }
    }
    return o;
}

const uint8_t* PackChunk(int32_t* length, uint8_t* packed, const void* data) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    *packed = 0;
    // One buffer serves every chunk of a write; the writer frees it at the end.
    if (!gPackBuffer) gPackBuffer.reset(new (std::nothrow) uint8_t[kPackBufferSize]);
    if (!gPackBuffer) return bytes;
    int32_t o = PackBytes(bytes, *length, gPackBuffer.get(), kPackBufferSize);
    if (o < 0 || o >= *length) return bytes;
    *length = o;
    *packed = 1;
    return gPackBuffer.get();
}

void FreePackBuffer() {
    gPackBuffer.reset();
}

namespace {

int32_t Unpack(const uint8_t* in, int32_t n, uint8_t* out, int32_t capacity, bool checked) {
    int32_t p = 0;
    int32_t o = 0;
    while (p < n && o < capacity) {
        uint8_t control = in[p++];
        if (control < 128) {
            int32_t count = control;
            if (checked && (count == 0 || count > n - p || count > capacity - o)) return -1;
            if (count > n - p) count = n - p;
            if (count > capacity - o) count = capacity - o;
            std::memcpy(out + o, in + p, static_cast<std::size_t>(count));
            o += count;
            p += control; // the bytes cut at the capacity are passed over
        } else {
            int32_t count = control - 128;
            if (checked && (count < 3 || p >= n || count > capacity - o)) return -1;
            if (p >= n) break;
            if (count > capacity - o) count = capacity - o;
            std::memset(out + o, in[p++], static_cast<std::size_t>(count));
            o += count;
        }
    }
    if (checked && p < n) return -1; // tokens left over past the capacity
    return o;
}

} // namespace

int32_t UnpackChunk(const uint8_t* stored, int32_t storedLength, void* table, int32_t capacity) {
    return Unpack(stored, storedLength, static_cast<uint8_t*>(table), capacity, false);
}

int32_t UnpackChunkChecked(const uint8_t* stored, int32_t storedLength, void* table,
                           int32_t capacity) {
    return Unpack(stored, storedLength, static_cast<uint8_t*>(table), capacity, true);
}

int64_t UnpackedLength(const uint8_t* stored, int32_t storedLength) {
    int64_t total = 0;
    int32_t p = 0;
    while (p < storedLength) {
        uint8_t control = stored[p++];
        if (control < 128) {
            if (control == 0 || control > storedLength - p) return -1;
            p += control;
            total += control;
        } else {
            if (control - 128 < 3 || p >= storedLength) return -1;
            ++p;
            total += control - 128;
        }
    }
    return total;
}
