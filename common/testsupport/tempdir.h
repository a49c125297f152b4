// A temporary folder for one test, removed when the test ends.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zrtest {

class TempDir {
  public:
    TempDir() {
        std::string pattern = (Root() / "zrtest.XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file below the folder, creating its parent folders.
    std::filesystem::path Write(std::string_view relative, std::string_view content) const {
        std::filesystem::path p = path_ / std::string(relative);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }

    // The folder the temporary folders are made in.
    // The tests copy the starter installation (some 3,300 files) again and
    // again: in a memory file system that takes a fraction of a second, on a
    // busy disk up to minutes. So without TMPDIR the folders go to /dev/shm
    // when it has room for many copies, else to the system's temporary folder.
    static std::filesystem::path Root() {
        if (std::getenv("TMPDIR") == nullptr) {
            struct statvfs fs;
            if (statvfs("/dev/shm", &fs) == 0 &&
                uint64_t(fs.f_bavail) * fs.f_frsize >= (uint64_t(2) << 30) &&
                access("/dev/shm", W_OK) == 0)
                return "/dev/shm";
        }
        return std::filesystem::temp_directory_path();
    }

  private:
    std::filesystem::path path_;
};

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace zrtest
