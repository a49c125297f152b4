#include "common/safefile.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace zr {

namespace {

// The file opened with `flags` when it is a regular file; null otherwise.
// Opened without waiting, so a pipe without a writer or reader cannot block;
// only then is the type known for certain.
std::FILE* OpenRegular(const std::filesystem::path& file, int flags, const char* mode) {
    const int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) ::close(fd);
    return f;
}

} // namespace

std::FILE* OpenRegularFile(const std::filesystem::path& file) {
    return OpenRegular(file, O_RDONLY, "rb");
}

std::FILE* OpenOwnRegularFile(const std::filesystem::path& file) {
    return OpenRegular(file, O_RDONLY | O_NOFOLLOW, "rb");
}

std::FILE* AppendToOwnRegularFile(const std::filesystem::path& file) {
    return OpenRegular(file, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, "ab");
}

namespace {

// Drops held references to files that a rename has replaced. When the last
// reference goes the file system frees (and on some disks discards) the old
// file's blocks, which can take milliseconds; one helper thread, started with
// the first replaced file and kept for the program's life, does it, so that
// the writer does not wait for the file it has just let go. The queue has a
// fixed room and allocates nothing: a writer that finds it full, or runs in
// a forked child, closes the file itself.
class ReplacedFileCloser {
  public:
    // The closer, made once and never destroyed: its thread may still be
    // waiting when the program ends.
    static ReplacedFileCloser& Get() {
        static ReplacedFileCloser* closer = new ReplacedFileCloser;
        return *closer;
    }

    void Release(int fd) {
        // A child forked from the program has no helper thread (and its
        // copy of the queue's lock may be held): it closes its files itself.
        if (::getpid() != owner_) {
            ::close(fd);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (running_ && count_ < kRoom) {
                held_[count_++] = fd;
                fd = -1;
            }
        }
        if (fd >= 0)
            ::close(fd);
        else
            wake_.notify_one();
    }

    // Waits until every file handed over is closed (for tests).
    void Drain() {
        if (::getpid() != owner_) return;
        std::unique_lock<std::mutex> lock(mutex_);
        drained_.wait(lock, [this] { return count_ == 0 && !closing_; });
    }

  private:
    static constexpr int kRoom = 64;

    ReplacedFileCloser() {
        try {
            std::thread([this] { Run(); }).detach();
            running_ = true;
        } catch (const std::system_error&) {
            running_ = false; // every file is closed by its writer
        }
    }

    void Run() {
        int taken[kRoom];
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return count_ > 0; });
            const int n = count_;
            std::copy(held_, held_ + n, taken);
            count_ = 0;
            closing_ = true;
            lock.unlock();
            for (int i = 0; i < n; ++i)
                ::close(taken[i]);
            lock.lock();
            closing_ = false;
            drained_.notify_all();
        }
    }

    const pid_t owner_ = ::getpid();
    std::mutex mutex_;
    std::condition_variable wake_, drained_;
    int held_[kRoom] = {};
    int count_ = 0;
    bool closing_ = false;
    bool running_ = false;
};

void ReleaseReplacedFile(int fd) {
    ReplacedFileCloser::Get().Release(fd);
}

// The error a test makes every write fail with; 0 none.
int gSimulatedWriteError = 0;

// Whether WriteFileAtomic leaves a file that holds its bytes already alone.
bool gKeepUnchangedFiles = false;

// Whether `file` is a regular file holding exactly `size` bytes equal to `data`.
bool HoldsExactly(const std::filesystem::path& file, const void* data, std::size_t size) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) != size)
        return false;
    const auto held = ReadFileBytes(file, size);
    return held && held->size() == size &&
           (size == 0 || std::memcmp(held->data(), data, size) == 0);
}

// Makes a rename in the folder last: the folder's entries are synced too. A
// file system that cannot sync a folder has nothing to sync.
void SyncFolder(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void WaitForReplacedFiles() {
    ReplacedFileCloser::Get().Drain();
}

void SimulateWriteError(int error) {
    gSimulatedWriteError = error;
}

void KeepUnchangedFiles(bool on) {
    gKeepUnchangedFiles = on;
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                  std::size_t capacity) {
    std::vector<uint8_t> data;
    if (!ReadFileBytesInto(file, capacity, data)) return std::nullopt;
    return data;
}

bool ReadFileBytesInto(const std::filesystem::path& file, std::size_t capacity,
                       std::vector<uint8_t>& data) {
    std::FILE* f = OpenRegularFile(file);
    if (!f) return false;
    // The file's size as the folder lists it sizes the buffer at once, so a
    // whole order of battle is one read into place; a file that grows while
    // it is read still ends at the capacity.
    struct stat st {};
    std::size_t expected = 0;
    if (::fstat(::fileno(f), &st) == 0 && st.st_size > 0)
        expected = std::min<std::size_t>(static_cast<std::size_t>(st.st_size), capacity);
    data.resize(expected);
    std::size_t have = 0;
    bool ok = true;
    bool probed = false;
    for (;;) {
        if (have == data.size()) {
            // A file read to the size the folder listed usually ends there:
            // one byte more is read before the buffer grows.
            if (have > 0 && have == expected && !probed) {
                probed = true;
                const int next = std::fgetc(f);
                if (next == EOF) {
                    ok = !std::ferror(f);
                    break;
                }
                std::ungetc(next, f);
            }
            // Room for one more byte than the capacity tells an oversized
            // file from one that fills it exactly.
            if (have > capacity) {
                ok = false;
                break;
            }
            data.resize(std::min(std::max<std::size_t>(have * 2, 65536), capacity + 1));
        }
        const std::size_t n = std::fread(data.data() + have, 1, data.size() - have, f);
        if (n == 0) {
            ok = !std::ferror(f);
            break;
        }
        have += n;
    }
    std::fclose(f);
    if (!ok || have > capacity) return false;
    data.resize(have);
    return true;
}

bool WriteFileAtomic(const std::filesystem::path& file, const void* data, std::size_t size) {
    if (gKeepUnchangedFiles && gSimulatedWriteError == 0 && HoldsExactly(file, data, size))
        return true;
    std::filesystem::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    std::string pattern = (dir / ("." + file.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    // The first failure's cause, left in errno for the caller's message.
    int failure = gSimulatedWriteError;
    auto fail = [&failure] {
        if (failure == 0) failure = errno != 0 ? errno : EIO;
    };
    const auto* p = static_cast<const uint8_t*>(data);
    std::size_t left = size;
    while (failure == 0 && left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            fail();
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // New files get ordinary permissions rather than mkstemp's owner-only mode;
    // an existing file keeps its own.
    struct stat st {};
    mode_t mode = 0644;
    if (::stat(file.c_str(), &st) == 0) mode = st.st_mode & 07777;
    if (failure == 0 && ::fchmod(fd, mode) != 0) fail();
    if (failure == 0 && ::fsync(fd) != 0) fail();
    if (::close(fd) != 0) fail();
    // The file being replaced is held across the rename, so that it is let go
    // of by ReleaseReplacedFile rather than inside the rename.
    int replaced = failure == 0 ? ::open(file.c_str(), O_PATH | O_CLOEXEC) : -1;
    if (failure == 0 && std::rename(pattern.c_str(), file.c_str()) != 0) fail();
    if (failure == 0)
        SyncFolder(dir);
    else
        ::unlink(pattern.c_str());
    if (replaced >= 0) {
        if (failure == 0)
            ReleaseReplacedFile(replaced);
        else
            ::close(replaced);
    }
    if (failure != 0) errno = failure;
    return failure == 0;
}

std::string ReadFailureText(const std::filesystem::path& file, std::size_t capacity) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return "it does not exist";
    if (ec) return ec.message();
    if (status.type() == std::filesystem::file_type::directory) return "it is a folder, not a file";
    if (status.type() == std::filesystem::file_type::fifo) return "it is a pipe, not a file";
    if (status.type() == std::filesystem::file_type::character ||
        status.type() == std::filesystem::file_type::block)
        return "it is a device, not a file";
    if (status.type() != std::filesystem::file_type::regular) return "it is not a regular file";
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > capacity) return "it is larger than " + std::to_string(capacity) + " bytes";
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FileErrorText(errno);
    ::close(fd);
    return "it could not be read";
}

std::string FileErrorText(int error) {
    return error == 0 ? std::string("unknown error") : std::string(std::strerror(error));
}

} // namespace zr
