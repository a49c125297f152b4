// The container of every game file: a 20-byte header text followed by chunks,
// each one of the game's global tables written whole (run-length packed when
// that is smaller). This is the format itself, over any table of chunk
// descriptors; the game's own table and the kinds of file are in savechunks.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

// File bytes 0-19.
inline constexpr char kGameFileHeaderText[] = "ZRQTS_SAVE_V100";
constexpr int32_t kGameFileHeaderSize = 20;
// An older header of 12 bytes whose first 11 are this text.
inline constexpr char kOldGameFileHeaderText[] = "ZRQTS_SAVE_";
constexpr int32_t kOldGameFileHeaderSize = 12;

// Room of the chunk table and of a chunk list; also the most chunks a reader
// takes from one file.
constexpr int kSaveChunkSlots = 59;

#pragma pack(push, 1)
// Before each chunk's stored bytes (little-endian).
struct SaveChunkHeader {
    uint32_t id;    // 0: chunk id
    int32_t length; // 4: stored length (the reader takes its absolute value)
    uint8_t packed; // 8: 1 run-length packed, 0 stored unchanged
};
#pragma pack(pop)
static_assert(sizeof(SaveChunkHeader) == 9);
static_assert(offsetof(SaveChunkHeader, length) == 4);
static_assert(offsetof(SaveChunkHeader, packed) == 8);

// Size rules of a descriptor besides a positive size.
constexpr int32_t kChunkSizeNothing = -2;   // nothing to write
constexpr int32_t kChunkSizeByCount32 = -1; // element size x the 32-bit count
constexpr int32_t kChunkSizeByCount16 = 0;  // element size x the 16-bit count

// One row of a chunk table: which table a chunk id stands for and how much of
// it is written.
struct SaveChunkDescriptor {
    uint32_t id = 0; // 0: empty row
    void* address = nullptr;
    int32_t sizeRule = kChunkSizeNothing;
    const int16_t* count16 = nullptr;
    const int32_t* count32 = nullptr;
    int32_t elementSize = 0;
    const char* name = "";
    // Room a reader may fill; 0: the size the rule gives.
    int32_t loadCapacity = 0;
};

// A row of a plain table of `size` bytes (room to read: `loadCapacity`, 0 the size).
SaveChunkDescriptor MakeChunkRow(uint32_t id, void* address, int32_t size, const char* name,
                                 int32_t loadCapacity = 0);

// Chunk ids in the order of writing; 0 marks an empty entry.
struct SaveChunkList {
    uint32_t ids[kSaveChunkSlots] = {};
};

// Adds an id unless it is there already, in the first empty entry. 1 when the
// id was added or present, 0 when the list is full.
int AddChunkToList(SaveChunkList& list, uint32_t id);
// True for a non-zero id in the list.
bool ChunkInList(const SaveChunkList& list, uint32_t id);
SaveChunkList MakeChunkList(std::initializer_list<uint32_t> ids);

// The row of an id, or -1 (ids of 0 give -1).
int FindChunkRow(std::span<const SaveChunkDescriptor> table, uint32_t id);
// The bytes a row writes by its size rule (0 or below: nothing).
int32_t ChunkWriteSize(const SaveChunkDescriptor& row);
// The room a reader has for a row's chunk.
int32_t ChunkLoadCapacity(const SaveChunkDescriptor& row);

// The header length of a file image: 20 for the current header, 12 when only
// the first 11 characters match, -1 when it is short or different.
int32_t GameFileHeaderLengthOf(std::span<const uint8_t> image);
// Reads the first bytes of a file, at most a header's worth: the number read,
// or -1 when the file cannot be opened.
int ReadGameFileHead(const char* path, uint8_t (&head)[kGameFileHeaderSize]);

// A file image in room that is kept from one build to the next: once the
// room has grown to the packing bound of a file, building the file again
// takes no memory and touches no fresh page.
struct GameFileImage {
    std::unique_ptr<uint8_t[]> room;
    std::size_t capacity = 0;
    std::size_t size = 0; // the bytes of the last image built
    std::span<uint8_t> Bytes() const { return {room.get(), size}; }
};

// The whole file image: the header, then each listed chunk that has a row and
// something to write, in list order (ids without a row are skipped). Each
// chunk is packed straight into the image. False when the room could not
// grow (the image is then empty).
bool BuildGameFileImage(std::span<const SaveChunkDescriptor> table, const SaveChunkList& list,
                        GameFileImage& image);
// The same image in a vector of its own.
std::vector<uint8_t> BuildGameFileImage(std::span<const SaveChunkDescriptor> table,
                                        const SaveChunkList& list);
// Adds a chunk of `bytes`, stored unchanged, at the end of the image; its
// room grows when it has none to spare. False when it could not grow (the
// image is then as it was).
bool AppendStoredChunk(GameFileImage& image, uint32_t id, std::span<const uint8_t> bytes);

// Where one chunk lies in a file image.
struct StoredChunkPlace {
    uint32_t id = 0;
    std::size_t at = 0;  // its chunk header
    std::size_t end = 0; // past its stored bytes
    uint8_t packed = 0;
    std::span<const uint8_t> Stored(std::span<const uint8_t> image) const {
        return image.subspan(at + sizeof(SaveChunkHeader), end - at - sizeof(SaveChunkHeader));
    }
};
// The chunks of an image in the order a reader meets them, at most 59 (a
// reader takes no more). False when the image has no header or a chunk runs
// past its end.
bool ListStoredChunks(std::span<const uint8_t> image, std::vector<StoredChunkPlace>& out);

// One chunk taken from a file, held apart from its table until the whole
// file has been read.
struct StagedChunk {
    uint32_t id = 0;
    int row = -1;
    std::vector<uint8_t> bytes; // the table's new contents (its whole room)
    int32_t produced = 0;       // bytes the file gave
};

enum class GameFileReadError {
    None,
    BadHeader,
    ShortRead,    // a chunk header or its stored bytes run past the end
    UnknownChunk, // an id without a row
    TooLong,      // stored or unpacked bytes pass the table's room
    BadPacking,   // a packed chunk that is not a sequence of whole tokens
};

// Reads a file image against a chunk table. Chunks whose ids are in `list`
// are staged (starting from their table's present contents, so a shorter
// chunk keeps the rest); the others are checked and dropped. Nothing in the
// tables changes. Stops at the end of the image or after 59 chunks. The
// buffers `out` held before, and those earlier reads on the thread left
// unused, are used again for the new chunks.
GameFileReadError StageGameFileImage(std::span<const uint8_t> image,
                                     std::span<const SaveChunkDescriptor> table,
                                     const SaveChunkList& list, std::vector<StagedChunk>& out);

// Copies staged chunks into their tables (rows without an address are left
// to the caller).
void CommitStagedChunks(std::span<const StagedChunk> staged,
                        std::span<const SaveChunkDescriptor> table);

const StagedChunk* FindStagedChunk(std::span<const StagedChunk> staged, uint32_t id);
