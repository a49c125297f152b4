// A folder of the editor's own under the user's temporary folder, for the
// files that pass between its commands (the converted image that Replace and
// Add read). It is made when first asked for and removed with everything in
// it when the editor ends, so the program's own folder is never written.
#pragma once

#include <filesystem>
#include <string>

namespace glyptor {

class ScratchFolder {
  public:
    ScratchFolder() = default;
    ~ScratchFolder();
    ScratchFolder(ScratchFolder&& other) noexcept;
    ScratchFolder& operator=(ScratchFolder&& other) noexcept;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder, made on the first call; empty when it could not be made,
    // with the reason in `error`.
    const std::filesystem::path& Get(std::string& error);
    // The folder if it was made, else empty.
    const std::filesystem::path& Path() const { return path_; }

  private:
    void Remove();
    std::filesystem::path path_;
};

} // namespace glyptor
