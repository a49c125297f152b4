/*
 * Turns tables in memory into one file image and back again. Building walks a list of ids, looks
 * each one up in the descriptor table and stores its bytes behind a 9-byte chunk header. Reading
 * takes two steps: StageGameFileImage fills separate buffers, then CommitStagedChunks copies them
 * into the live tables. Commit only after staging returned None, because a refused file can leave
 * some chunks staged. ListStoredChunks walks the same layout without a table. The only state kept
 * here between calls is a per-thread pool of spare buffers.
 */
#include "common/savecontainer.h"

#include "common/rlepack.h"
#include "common/safefile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

SaveChunkDescriptor MakeChunkRow(uint32_t id, void* address, int32_t size, const char* name,
                                 int32_t loadCapacity) {
    // Both count pointers stay null, so a `size` of 0 or -1, which would select a count rule,
    // makes ChunkWriteSize give 0.
    SaveChunkDescriptor d;
    d.id = id;
    d.address = address;
    d.sizeRule = size;
    d.elementSize = 1;
    d.name = name;
    d.loadCapacity = loadCapacity;
    return d;
}

int AddChunkToList(SaveChunkList& list, uint32_t id) {
    // Looking for the id first keeps the list free of repeats and lets a full list still return 1
    // for an id it holds.
    if (ChunkInList(list, id)) return 1;
    for (uint32_t& entry : list.ids) {
        if (entry == 0) {
            entry = id;
            return 1;
        }
    }
    return 0;
}

bool ChunkInList(const SaveChunkList& list, uint32_t id) {
    // Empty entries hold 0, so without this test an id of 0 would be found in any list that is not
    // full.
    if (id == 0) return false;
    for (uint32_t entry : list.ids)
        if (entry == id) return true;
    return false;
}

SaveChunkList MakeChunkList(std::initializer_list<uint32_t> ids) {
    SaveChunkList list;
    // The order given becomes the order of writing. A repeated id keeps its first place, and ids
    // that find no free entry are left out.
    for (uint32_t id : ids)
        AddChunkToList(list, id);
    return list;
}

int FindChunkRow(std::span<const SaveChunkDescriptor> table, uint32_t id) {
    // Empty rows have id 0 and must not match. When two rows share an id, the first one wins.
    if (id == 0) return -1;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].id == id) return static_cast<int>(i);
    return -1;
}

int32_t ChunkWriteSize(const SaveChunkDescriptor& row) {
    // The product is taken in 64 bits so that it cannot wrap: 70000 elements of 40000 bytes make
    // 2800000000, which is above INT32_MAX and so gives 0 below.
    int64_t size = 0;
    if (row.sizeRule > 0) {
        size = row.sizeRule;
    } else if (row.sizeRule == kChunkSizeByCount32) {
        size = row.count32 ? int64_t{row.elementSize} * *row.count32 : 0;
    } else if (row.sizeRule == kChunkSizeByCount16) {
        size = row.count16 ? int64_t{row.elementSize} * *row.count16 : 0;
    }
    if (size <= 0 || size > INT32_MAX || !row.address) return 0;
    return static_cast<int32_t>(size);
}

int32_t ChunkLoadCapacity(const SaveChunkDescriptor& row) {
    // A row sized by a count has no fixed size to fall back on, so without a loadCapacity its room
    // is 0.
    if (row.loadCapacity > 0) return row.loadCapacity;
    return row.sizeRule > 0 ? row.sizeRule : 0;
}

int32_t GameFileHeaderLengthOf(std::span<const uint8_t> image) {
    // Both forms are recognised from the first 20 bytes.
    if (image.size() < static_cast<std::size_t>(kGameFileHeaderSize)) return -1;
    // The longer text has to be tried first. It begins with the 11 characters of the old one, so
    // in the other order a current file would be read from byte 12 instead of 20. Bytes 15 to 19
    // are not compared.
    if (std::memcmp(image.data(), kGameFileHeaderText, sizeof kGameFileHeaderText - 1) == 0)
        return kGameFileHeaderSize;
    if (std::memcmp(image.data(), kOldGameFileHeaderText, 11) == 0) return kOldGameFileHeaderSize;
    return -1;
}

int ReadGameFileHead(const char* path, uint8_t (&head)[kGameFileHeaderSize]) {
    std::FILE* f = zr::OpenRegularFile(path);
    if (!f) return -1;
    // A short file gives a smaller count, 0 when empty, and the rest of `head` is not filled in;
    // callers must look at no more than the returned number of bytes.
    std::size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return static_cast<int>(n);
}

bool BuildGameFileImage(std::span<const SaveChunkDescriptor> table, const SaveChunkList& list,
                        GameFileImage& image) {
    // The packing bound: every chunk stored whole after its header, and the
    // slack a packing that does not pay may use past the last one.
    std::size_t bound = kGameFileHeaderSize;
    for (uint32_t id : list.ids) {
        int row = FindChunkRow(table, id);
        if (row >= 0)
            bound += sizeof(SaveChunkHeader) + StoredChunkRoom(ChunkWriteSize(table[row]));
    }
    // Set before the room is touched, so a failed allocation leaves an image of no bytes.
    image.size = 0;
    if (bound > image.capacity) {
        // The old bytes are not carried over, since the image is written anew from its start.
        image.room.reset(new (std::nothrow) uint8_t[bound]);
        image.capacity = image.room ? bound : 0;
        if (!image.room) return false;
    }
    uint8_t* out = image.room.get();
    // The room may still hold an earlier image, so the header bytes after the text are cleared
    // here.
    std::memset(out, 0, kGameFileHeaderSize);
    std::memcpy(out, kGameFileHeaderText, sizeof kGameFileHeaderText - 1);
    std::size_t pos = kGameFileHeaderSize;
    for (uint32_t id : list.ids) {
        int row = FindChunkRow(table, id);
        if (row < 0) continue;
        int32_t length = ChunkWriteSize(table[row]);
        if (length <= 0) continue;
        // The stored length and the packed flag are known only once StoreChunk has run, so the
        // data goes in first, 9 bytes further on, and the header is copied in front of it. With
        // pos at 20 and 100 stored bytes, the header takes 20 to 28, the data 29 to 128, and pos
        // becomes 129.
        SaveChunkHeader header{id, 0, 0};
        header.length =
            StoreChunk(table[row].address, length, out + pos + sizeof header, &header.packed);
        std::memcpy(out + pos, &header, sizeof header);
        pos += sizeof header + static_cast<std::size_t>(header.length);
    }
    image.size = pos;
    return true;
}

std::vector<uint8_t> BuildGameFileImage(std::span<const SaveChunkDescriptor> table,
                                        const SaveChunkList& list) {
    GameFileImage image;
    // An image that was built has at least its 20 header bytes, so an empty vector can only mean
    // failure.
    if (!BuildGameFileImage(table, list, image)) return {};
    std::span<const uint8_t> bytes = image.Bytes();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Expects an image that already begins with a file header, as none is added here. `bytes` must not
// lie in the image's own room, which is freed on growth before they are copied.
bool AppendStoredChunk(GameFileImage& image, uint32_t id, std::span<const uint8_t> bytes) {
    const std::size_t size = image.size + sizeof(SaveChunkHeader) + bytes.size();
    if (bytes.size() > INT32_MAX) return false;
    if (size > image.capacity) {
        // The new room is filled before it replaces the old one, so a failure leaves the image
        // untouched. It grows to exactly the size needed, so the next append allocates again.
        std::unique_ptr<uint8_t[]> room(new (std::nothrow) uint8_t[size]);
        if (!room) return false;
        if (image.size > 0) std::memcpy(room.get(), image.room.get(), image.size);
        image.room = std::move(room);
        image.capacity = size;
    }
    const SaveChunkHeader header{id, static_cast<int32_t>(bytes.size()), 0};
    uint8_t* out = image.room.get() + image.size;
    std::memcpy(out, &header, sizeof header);
    if (!bytes.empty()) std::memcpy(out + sizeof header, bytes.data(), bytes.size());
    image.size = size;
    return true;
}

bool ListStoredChunks(std::span<const uint8_t> image, std::vector<StoredChunkPlace>& out) {
    out.clear();
    const int32_t headerLength = GameFileHeaderLengthOf(image);
    if (headerLength <= 0) return false;
    std::size_t pos = static_cast<std::size_t>(headerLength);
    for (int n = 0; n < kSaveChunkSlots && pos < image.size(); ++n) {
        // pos is below the image size here, so the subtraction cannot wrap. On a false return
        // `out` still holds the places found so far.
        if (image.size() - pos < sizeof(SaveChunkHeader)) return false;
        SaveChunkHeader header;
        std::memcpy(&header, image.data() + pos, sizeof header);
        // INT32_MIN has no positive counterpart in 32 bits, so negating it on the next line would
        // overflow.
        if (header.length == INT32_MIN) return false;
        const int32_t length = header.length < 0 ? -header.length : header.length;
        const std::size_t stored = pos + sizeof header;
        if (static_cast<std::size_t>(length) > image.size() - stored) return false;
        StoredChunkPlace& place = out.emplace_back();
        place.id = header.id;
        place.at = pos;
        place.end = stored + static_cast<std::size_t>(length);
        place.packed = header.packed;
        pos = place.end;
    }
    return true;
}

namespace {

// The most buffers kept for the next read: one for every chunk a file holds.
constexpr std::size_t kSpareBuffers = kSaveChunkSlots;

// A buffer for a chunk of `room` bytes from those an earlier read left in
// `spare`: one of that very size when there is one (nothing to clear or
// grow), else one already large enough, else a new one.
std::vector<uint8_t> TakeSpareBuffer(std::vector<std::vector<uint8_t>>& spare, std::size_t room) {
    auto pick = spare.end();
    for (auto it = spare.begin(); it != spare.end(); ++it) {
        if (it->size() == room) {
            pick = it;
            break;
        }
        // The first buffer that is large enough is only remembered, as a later one may match the
        // size exactly.
        if (pick == spare.end() && it->capacity() >= room) pick = it;
    }
    std::vector<uint8_t> bytes;
    if (pick != spare.end()) {
        bytes = std::move(*pick);
        spare.erase(pick);
    }
    // Old contents may remain in the buffer, so the caller has to set every byte of it.
    bytes.resize(room);
    return bytes;
}

} // namespace

GameFileReadError StageGameFileImage(std::span<const uint8_t> image,
                                     std::span<const SaveChunkDescriptor> table,
                                     const SaveChunkList& list, std::vector<StagedChunk>& out) {
    // The buffers of earlier reads are used again, so a caller that keeps
    // `out` from one file to the next neither allocates nor clears them;
    // those a read leaves unused (a file refused early, or of fewer chunks)
    // wait for the next one instead of being freed.
    thread_local std::vector<std::vector<uint8_t>> spare;
    // Only the allocations are of use again; each buffer moves to the pool and its chunk entry is
    // then dropped. The pool belongs to the thread, so it needs no lock.
    for (StagedChunk& s : out)
        spare.push_back(std::move(s.bytes));
    out.clear();
    if (spare.size() > kSpareBuffers) {
        // The largest are kept.
        std::sort(spare.begin(), spare.end(),
                  [](const auto& a, const auto& b) { return a.capacity() > b.capacity(); });
        spare.resize(kSpareBuffers);
    }
    int32_t headerLength = GameFileHeaderLengthOf(image);
    if (headerLength <= 0) return GameFileReadError::BadHeader;
    std::size_t pos = static_cast<std::size_t>(headerLength);
    for (int n = 0; n < kSaveChunkSlots; ++n) {
        std::size_t left = image.size() - pos;
        if (left == 0) break;
        if (left < sizeof(SaveChunkHeader)) return GameFileReadError::ShortRead;
        SaveChunkHeader header;
        std::memcpy(&header, image.data() + pos, sizeof header);
        pos += sizeof header;
        // The row is looked up before the list is asked, so an unknown id refuses the file even if
        // the caller does not want that chunk.
        int row = FindChunkRow(table, header.id);
        if (row < 0) return GameFileReadError::UnknownChunk;
        if (header.length == INT32_MIN) return GameFileReadError::TooLong;
        int32_t length = header.length < 0 ? -header.length : header.length;
        if (static_cast<std::size_t>(length) > image.size() - pos)
            return GameFileReadError::ShortRead;
        const uint8_t* stored = image.data() + pos;
        pos += static_cast<std::size_t>(length);
        // pos is already past the stored bytes, so a chunk that is not wanted is skipped without
        // being unpacked.
        if (!ChunkInList(list, header.id)) continue;

        const SaveChunkDescriptor& d = table[row];
        int32_t capacity = ChunkLoadCapacity(d);
        if (!d.address) {
            // A chunk without a table of its own (a recording) takes only the
            // room it needs.
            int64_t room = header.packed != 0 ? UnpackedLength(stored, length) : length;
            if (room < 0) return GameFileReadError::BadPacking;
            if (room > capacity) return GameFileReadError::TooLong;
            capacity = static_cast<int32_t>(room);
        }
        // A chunk named twice: the later one is laid over the earlier.
        StagedChunk* chunk = nullptr;
        for (StagedChunk& s : out)
            if (s.id == header.id) chunk = &s;
        const bool first = !chunk;
        if (first) {
            chunk = &out.emplace_back();
            chunk->id = header.id;
            chunk->row = row;
            chunk->bytes = TakeSpareBuffer(spare, static_cast<std::size_t>(capacity));
        } else if (chunk->bytes.size() < static_cast<std::size_t>(capacity)) {
            // This happens only for rows without an address, whose room follows each chunk; the
            // added bytes are zeros.
            chunk->bytes.resize(static_cast<std::size_t>(capacity), 0);
        }
        // A repeated chunk may use the whole buffer, even when it needs less itself.
        capacity = static_cast<int32_t>(chunk->bytes.size());
        int32_t produced = 0;
        if (header.packed != 0) {
            produced = UnpackChunkChecked(stored, length, chunk->bytes.data(), capacity);
            if (produced < 0) return GameFileReadError::BadPacking;
        } else {
            if (length > capacity) return GameFileReadError::TooLong;
            if (length > 0)
                std::memcpy(chunk->bytes.data(), stored, static_cast<std::size_t>(length));
            produced = length;
        }
        // After a first chunk of 100 bytes and a second of 40 with the same id, bytes 0 to 39 come
        // from the second, 40 to 99 from the first, and produced stays 100.
        chunk->produced = std::max(chunk->produced, produced);
        // A repeat must skip this, or the table's present contents would overwrite what the
        // earlier chunk gave. For a sizeRule of 100, a loadCapacity of 120 and 40 bytes from the
        // file, bytes 40 to 99 come from the table and 100 to 119 become zero.
        if (first) {
            // Past the stored bytes the table keeps its present contents,
            // then zeros to the end of the room.
            const int32_t present =
                d.address && d.sizeRule > 0 ? std::min(d.sizeRule, capacity) : 0;
            const auto* contents = static_cast<const uint8_t*>(d.address);
            uint8_t* bytes = chunk->bytes.data();
            if (present > produced)
                std::memcpy(bytes + produced, contents + produced,
                            static_cast<std::size_t>(present - produced));
            const int32_t zeroFrom = std::max(present, produced);
            if (capacity > zeroFrom)
                std::memset(bytes + zeroFrom, 0, static_cast<std::size_t>(capacity - zeroFrom));
        }
    }
    return GameFileReadError::None;
}

void CommitStagedChunks(std::span<const StagedChunk> staged,
                        std::span<const SaveChunkDescriptor> table) {
    for (const StagedChunk& s : staged) {
        // The row is an index, so `table` must be the one the chunks were staged against.
        if (s.row < 0 || static_cast<std::size_t>(s.row) >= table.size()) continue;
        const SaveChunkDescriptor& d = table[s.row];
        // Rows sized by a count are passed over as well; their staged bytes are for the caller to
        // place.
        if (!d.address || d.sizeRule <= 0) continue;
        // The buffer may be larger than the table when loadCapacity exceeds sizeRule; the bytes
        // beyond sizeRule are not copied.
        std::size_t n = std::min(s.bytes.size(), static_cast<std::size_t>(d.sizeRule));
        std::memcpy(d.address, s.bytes.data(), n);
    }
}

// Staging keeps one entry per id, so the first match is the only one. The pointer leads into the
// caller's own chunks and lasts only as long as they stay in place.
const StagedChunk* FindStagedChunk(std::span<const StagedChunk> staged, uint32_t id) {
    for (const StagedChunk& s : staged)
        if (s.id == id) return &s;
    return nullptr;
}
