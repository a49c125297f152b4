// The chunks of a game file as the tests read them back: each unpacked to
// the bytes of its table, by chunk id.
#pragma once

#include "common/rlepack.h"
#include "common/savecontainer.h"
#include "common/testsupport/tempdir.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace zrtest {

using GameFileChunks = std::map<uint32_t, std::vector<uint8_t>>;

// A game file's chunks by id, each unpacked to the bytes of its table; a
// file without a header or with a chunk that runs past its end fails the
// test.
inline GameFileChunks ChunksOf(const std::filesystem::path& file) {
    const std::string text = ReadText(file);
    const std::span<const uint8_t> image(reinterpret_cast<const uint8_t*>(text.data()),
                                         text.size());
    GameFileChunks chunks;
    const int32_t headerLength = GameFileHeaderLengthOf(image);
    EXPECT_GT(headerLength, 0) << file;
    std::size_t pos = std::size_t(std::max(headerLength, 0));
    while (headerLength > 0 && pos + sizeof(SaveChunkHeader) <= image.size()) {
        SaveChunkHeader header;
        std::memcpy(&header, image.data() + pos, sizeof header);
        pos += sizeof header;
        const std::size_t stored = std::size_t(std::abs(header.length));
        if (pos + stored > image.size()) {
            ADD_FAILURE() << file << ": chunk " << header.id << " runs past the end";
            break;
        }
        const uint8_t* bytes = image.data() + pos;
        std::vector<uint8_t>& table = chunks[header.id];
        if (header.packed) {
            table.resize(std::size_t(std::max<int64_t>(UnpackedLength(bytes, int32_t(stored)), 0)));
            UnpackChunk(bytes, int32_t(stored), table.data(), int32_t(table.size()));
        } else {
            table.assign(bytes, bytes + stored);
        }
        pos += stored;
    }
    return chunks;
}

} // namespace zrtest
