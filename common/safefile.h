// Whole-file reads bounded by a capacity, and writes that never leave a
// half-written file: the data goes to a temporary file in the same folder,
// which is renamed over the target only when it is complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zr {

// The file opened for reading when it is a regular file; null when it is
// missing or is a pipe, a device or a folder, which could block or never end.
std::FILE* OpenRegularFile(const std::filesystem::path& file);
// The same for a file the program keeps itself: a link in its place, to
// whatever it leads, is not followed (null), so a link planted there never
// shows the program another file.
std::FILE* OpenOwnRegularFile(const std::filesystem::path& file);
// A file the program keeps itself opened to add to its end, made when
// missing; null when a link, a pipe, a device or a folder stands in its
// place, which is never written through.
std::FILE* AppendToOwnRegularFile(const std::filesystem::path& file);

// The whole file, or none when it is missing, unreadable, or larger than
// `capacity` bytes.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                  std::size_t capacity);
// The same into `data`, whose room is used again when it is large enough; false
// (and `data` holding nothing of use) when there is no such file.
bool ReadFileBytesInto(const std::filesystem::path& file, std::size_t capacity,
                       std::vector<uint8_t>& data);

// Writes `size` bytes to `file` through a temporary file and a rename, then
// syncs the folder so that the rename itself lasts. On any failure the
// previous file (if any) is left as it was, no temporary file stays, the
// result is false and errno tells why.
bool WriteFileAtomic(const std::filesystem::path& file, const void* data, std::size_t size);

inline bool WriteFileAtomic(const std::filesystem::path& file, const std::vector<uint8_t>& data) {
    return WriteFileAtomic(file, data.data(), data.size());
}

// For a program that writes a whole folder again on every run (the starter
// installation's maker): while on, WriteFileAtomic leaves a file that already
// holds exactly the bytes it is given as it is, neither written nor synced, so
// a run that changes few files costs few writes. Off at the start.
void KeepUnchangedFiles(bool on);

// The reason a file call failed with `error` (an errno value), for the
// message that names the file: "Permission denied", "No space left on device".
std::string FileErrorText(int error);

// Why ReadFileBytes(file, capacity) found nothing, for the message that
// names the file: "it does not exist", "it is a folder, not a file", "it is
// a pipe, not a file", "it is a device, not a file" (a link is followed),
// "it is larger than 191080 bytes", or the system's reason.
std::string ReadFailureText(const std::filesystem::path& file, std::size_t capacity);

// For tests: waits until every file that WriteFileAtomic replaced is let go of
// (a helper thread closes them after the writes return).
void WaitForReplacedFiles();

// For tests: while `error` is not 0, every WriteFileAtomic fails to write its
// data with that error (ENOSPC: as on a full disk), after the temporary file
// was made. 0 writes normally again.
void SimulateWriteError(int error);

} // namespace zr
