/*
 * Reads pictures in the IFF forms ILBM, with each row split into bit planes, and PBM, with a byte
 * for each pixel, and writes the ILBM form. Decoding finds the chunks, checks the header, then
 * unpacks the body piece by piece, a single position running through it from the first row to the
 * last. Encoding does the reverse: it splits each row into eight planes, packs each plane on its
 * own, and puts the chunks round the result. Chunk pointers refer to the caller's bytes and copy
 * nothing.
 */
#include "common/ilbm.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace zr {

namespace {

uint32_t Be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint16_t Be16(const uint8_t* p) {
    return uint16_t(p[0] << 8 | p[1]);
}

struct Chunks {
    bool pbm = false;
    const uint8_t* bmhd = nullptr;
    const uint8_t* cmap = nullptr;
    uint32_t cmapSize = 0;
    const uint8_t* body = nullptr;
    uint32_t bodySize = 0;
};

bool FindChunks(const uint8_t* data, std::size_t size, Chunks& c) {
    if (!data || size < 12 || std::memcmp(data, "FORM", 4) != 0) return false;
    if (std::memcmp(data + 8, "ILBM", 4) == 0)
        c.pbm = false;
    else if (std::memcmp(data + 8, "PBM ", 4) == 0)
        c.pbm = true;
    else
        return false;
    // The smaller of the real size and the size the file states: a cut file is not read past its
    // end, and bytes after the form are ignored.
    std::size_t end = std::min<std::size_t>(size, std::size_t(Be32(data + 4)) + 8);
    std::size_t pos = 12;
    while (pos + 8 <= end) {
        const uint8_t* id = data + pos;
        uint32_t len = Be32(data + pos + 4);
        // The loop condition keeps end - pos - 8 from going below 0, so this comparison cannot
        // wrap however large `len` is.
        if (len > end - pos - 8) return false;
        const uint8_t* body = data + pos + 8;
        // A BMHD chunk too short for its fields is passed over like an unknown one. If a chunk
        // comes twice, the later one counts.
        if (std::memcmp(id, "BMHD", 4) == 0 && len >= 20)
            c.bmhd = body;
        else if (std::memcmp(id, "CMAP", 4) == 0) {
            c.cmap = body;
            c.cmapSize = len;
        } else if (std::memcmp(id, "BODY", 4) == 0) {
            c.body = body;
            c.bodySize = len;
        }
        // Chunks start at even offsets, so an odd length is followed by a pad byte: a length of 5
        // moves on 8 + 5 + 1 = 14.
        pos += 8 + len + (len & 1);
    }
    // Only the header is required here; a missing palette is allowed, and IlbmDecode itself asks
    // for the body.
    return c.bmhd != nullptr;
}

// ByteRun1: unpacks exactly `want` bytes from `in`, advancing `pos`.
bool Unpack(const uint8_t* in, uint32_t inSize, uint32_t& pos, uint8_t* out, std::size_t want,
            bool packed) {
    if (!packed) {
        if (inSize - pos < want) return false;
        std::memcpy(out, in + pos, want);
        pos += uint32_t(want);
        return true;
    }
    std::size_t got = 0;
    while (got < want) {
        if (pos >= inSize) return false;
        // The control byte is signed: 0 to 127 copies the next n + 1 bytes, -1 to -127 repeats the
        // next byte 1 - n times, and -128 does nothing. So FE 07 is n = -2 and gives 07 three
        // times.
        auto n = static_cast<int8_t>(in[pos++]);
        if (n >= 0) {
            std::size_t k = std::size_t(n) + 1;
            // A run that would go past the end of the piece is refused, so each row or plane has
            // to be packed separately.
            if (k > want - got || inSize - pos < k) return false;
            std::memcpy(out + got, in + pos, k);
            pos += uint32_t(k);
            got += k;
        } else if (n != -128) {
            std::size_t k = std::size_t(1 - n);
            if (k > want - got || pos >= inSize) return false;
            std::memset(out + got, in[pos++], k);
            got += k;
        }
    }
    return true;
}

// kSpread[bits]: the eight bits of a plane byte as eight pixel bytes of 0 or
// 1 (the most significant bit first, in memory order).
constexpr std::array<uint64_t, 256> MakeSpread() {
    std::array<uint64_t, 256> t{};
    for (unsigned bits = 0; bits < 256; ++bits)
        for (unsigned b = 0; b < 8; ++b)
            if (bits & (0x80u >> b)) t[bits] |= uint64_t(1) << (8 * b);
    return t;
}
constexpr std::array<uint64_t, 256> kSpread = MakeSpread();

// Ors bit `p` into the `w` pixels of a row from one plane's row of bits,
// eight pixels to a byte, the most significant bit first.
void SpreadPlane(const uint8_t* plane, std::size_t w, int p, uint8_t* out) {
    // Pixel 0 is the lowest byte of a kSpread entry, which is the first byte in memory only on a
    // little-endian machine.
    static_assert(std::endian::native == std::endian::little);
    const std::size_t whole = w / 8;
    for (std::size_t i = 0; i < whole; ++i) {
        uint64_t eight;
        std::memcpy(&eight, out + 8 * i, 8);
        // Each byte of the entry is 0 or 1 and `p` is at most 7, so the shift never carries into
        // the neighbouring pixel.
        eight |= kSpread[plane[i]] << p;
        std::memcpy(out + 8 * i, &eight, 8);
    }
    // The last w % 8 pixels go one at a time, as an eight-byte write would run past the row: for w
    // = 13 these are pixels 8 to 12.
    for (std::size_t x = 8 * whole; x < w; ++x)
        out[x] |= uint8_t(((plane[x >> 3] >> (7 - (x & 7))) & 1u) << p);
}

// The eight planes of a row of `w` pixels, `rowBytes` bytes each (the bits
// past the last pixel zero): bit `p` of each pixel goes to plane `p`.
void GatherPlanes(const uint8_t* row, std::size_t w, std::size_t rowBytes, uint8_t* planes) {
    std::memset(planes, 0, 8 * rowBytes);
    for (std::size_t x = 0; x < w; x += 8) {
        // The pixels past the row's end count as colour 0.
        uint8_t eight[8] = {};
        std::memcpy(eight, row + x, std::min<std::size_t>(8, w - x));
        for (int p = 0; p < 8; ++p) {
            unsigned bits = 0;
            for (int b = 0; b < 8; ++b)
                bits |= ((eight[b] >> p) & 1u) << (7 - b);
            planes[std::size_t(p) * rowBytes + x / 8] = uint8_t(bits);
        }
    }
}

// The fewest body bytes that unpack to `rows` pieces of `rowBytes` each:
// a packed piece takes at least two bytes for every 128 it gives.
uint64_t LeastBodyBytes(uint64_t rows, uint64_t rowBytes, bool packed) {
    // For a picture 320 x 200 with 8 planes there are 1600 pieces of 40 bytes, which need at least
    // 3200 bytes packed or 64000 unpacked.
    return rows * (packed ? (rowBytes + 127) / 128 * 2 : rowBytes);
}

void PackRow(const uint8_t* row, std::size_t n, std::vector<uint8_t>& out) {
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = 1;
        while (i + run < n && run < 128 && row[i + run] == row[i])
            ++run;
        // A run of two stays among the literals, since a repeat takes two bytes as well and would
        // break the literal stretch. 05 05 05 07 08 packs to FE 05 01 07 08.
        if (run >= 3) {
            // `run` stops at 128, so the lowest control byte is -127 and the do-nothing value -128
            // is never written.
            out.push_back(uint8_t(int8_t(1 - int(run))));
            out.push_back(row[i]);
            i += run;
            continue;
        }
        std::size_t lit = 0;
        while (i + lit < n && lit < 128) {
            if (i + lit + 2 < n && row[i + lit] == row[i + lit + 1] &&
                row[i + lit] == row[i + lit + 2])
                break;
            ++lit;
        }
        // `lit` is at least 1 here: the run test above has ruled out three equal bytes at `i`, so
        // the loop cannot break on its first step.
        out.push_back(uint8_t(lit - 1));
        out.insert(out.end(), row + i, row + i + lit);
        i += lit;
    }
}

void PutBe32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 3; i >= 0; --i)
        v.push_back(uint8_t(x >> (8 * i)));
}
void PutBytes(std::vector<uint8_t>& v, const char* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        v.push_back(uint8_t(bytes[i]));
}
void PutBe16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(uint8_t(x >> 8));
    v.push_back(uint8_t(x));
}

} // namespace

bool IlbmReadInfo(const uint8_t* data, std::size_t size, IlbmInfo& out) {
    Chunks c;
    if (!FindChunks(data, size, c)) return false;
    IlbmInfo info;
    info.width = Be16(c.bmhd);
    info.height = Be16(c.bmhd + 2);
    info.planes = c.bmhd[8];
    // Zero sides are refused here, so IlbmDecode can take the address of a row's first pixel.
    if (info.width == 0 || info.height == 0 || info.width > kIlbmMaxSide ||
        info.height > kIlbmMaxSide || info.planes == 0 || info.planes > 8)
        return false;
    info.paletteBytes = c.cmap ? c.cmapSize : 0;
    if (c.cmap)
        for (uint32_t i = 0; i < 256 && 3 * i + 2 < c.cmapSize; ++i)
            info.palette[i] = {c.cmap[3 * i], c.cmap[3 * i + 1], c.cmap[3 * i + 2]};
    out = info;
    return true;
}

bool IlbmDecode(const uint8_t* data, std::size_t size, IlbmInfo& info,
                std::vector<uint8_t>& pixels) {
    Chunks c;
    if (!IlbmReadInfo(data, size, info) || !FindChunks(data, size, c) || !c.body) return false;
    const uint8_t masking = c.bmhd[9], compression = c.bmhd[10];
    if (compression > 1) return false;
    const bool packed = compression == 1;
    const std::size_t w = std::size_t(info.width);
    // ILBM plane rows are padded to 16 bits and PBM rows to an even byte count: 17 pixels take 4
    // bytes a plane in the one and 18 bytes in the other.
    const std::size_t rowBytes = c.pbm ? w + (w & 1) : ((w + 15) / 16) * 2;
    // Masking 1 stores one more plane after the colour planes of each row. It has to be unpacked
    // too, or the next row would start at the wrong place.
    const int planes = c.pbm ? 1 : info.planes + (masking == 1 ? 1 : 0);
    // Tested before `pixels` is sized, so a tiny body under a header with large sides does not
    // cause a large allocation.
    if (LeastBodyBytes(uint64_t(info.height) * planes, rowBytes, packed) > c.bodySize) return false;
    pixels.assign(w * std::size_t(info.height), 0);
    uint32_t pos = 0;
    if (c.pbm) {
        std::vector<uint8_t> row(rowBytes);
        for (int32_t y = 0; y < info.height; ++y) {
            if (!Unpack(c.body, c.bodySize, pos, row.data(), row.size(), packed)) return false;
            // Copies `w` bytes only, which drops the pad byte of an odd width.
            std::memcpy(&pixels[std::size_t(y) * w], row.data(), w);
        }
        return true;
    }
    std::vector<uint8_t> plane(rowBytes);
    for (int32_t y = 0; y < info.height; ++y) {
        uint8_t* out = &pixels[std::size_t(y) * w];
        for (int p = 0; p < planes; ++p) {
            if (!Unpack(c.body, c.bodySize, pos, plane.data(), rowBytes, packed)) return false;
            if (p >= info.planes) continue; // the mask plane
            SpreadPlane(plane.data(), w, p, out);
        }
    }
    return true;
}

std::vector<uint8_t> IlbmEncode(int32_t width, int32_t height, const std::vector<uint8_t>& pixels,
                                const PaletteEntry* palette) {
    std::vector<uint8_t> body;
    const std::size_t w = std::size_t(width);
    const std::size_t rowBytes = ((w + 15) / 16) * 2;
    // The eight planes of a row, gathered in one pass over its pixels.
    std::vector<uint8_t> planes(8 * rowBytes);
    // `pixels` must hold width * height values and `palette` 256 entries; neither is checked here.
    for (int32_t y = 0; y < height; ++y) {
        GatherPlanes(&pixels[std::size_t(y) * w], w, rowBytes, planes.data());
        for (int p = 0; p < 8; ++p)
            PackRow(planes.data() + std::size_t(p) * rowBytes, rowBytes, body);
    }
    std::vector<uint8_t> out;
    PutBytes(out, "FORM", 4);
    // The form's length is not known yet; the last loop fills it in.
    PutBe32(out, 0);
    PutBytes(out, "ILBM", 4);
    PutBytes(out, "BMHD", 4);
    PutBe32(out, 20);
    PutBe16(out, uint16_t(width));
    PutBe16(out, uint16_t(height));
    PutBe16(out, 0);
    PutBe16(out, 0);
    // Eight planes, no masking, compression 1 and a pad byte: the bytes at offsets 8 to 11 of the
    // header, of which the decoder reads the first three.
    PutBytes(out, "\x08\x00\x01\x00", 4);
    PutBe16(out, 0);
    PutBytes(out, "\x01\x01", 2);
    PutBe16(out, uint16_t(width));
    PutBe16(out, uint16_t(height));
    PutBytes(out, "CMAP", 4);
    PutBe32(out, 768);
    for (int i = 0; i < 256; ++i) {
        out.push_back(palette[i].r);
        out.push_back(palette[i].g);
        out.push_back(palette[i].b);
    }
    PutBytes(out, "BODY", 4);
    PutBe32(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    // The pad byte is left out of the BODY length but belongs to the form, so formSize must be
    // worked out after it.
    if (body.size() & 1) out.push_back(0);
    const uint32_t formSize = uint32_t(out.size() - 8);
    // Written with the highest byte first, at offsets 4 to 7, over the zeros put there at the
    // start.
    for (int i = 0; i < 4; ++i)
        out[4 + i] = uint8_t(formSize >> (8 * (3 - i)));
    return out;
}

} // namespace zr
