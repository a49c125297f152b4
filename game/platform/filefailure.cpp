/*
 * Words a failed write or delete as one sentence and shows it in an error box; both public
 * reporters differ only in the verb they pass.
 */
#include "platform/filefailure.h"

#include "platform/backend.h"

#include <cerrno>
#include <string>

namespace {

constexpr char kFileFailureCaption[] = "File Error";

void ReportFileFailure(std::string_view verb, std::string_view relative) {
    if (!zr::HasBackend()) return;
    // The cause of the failure stays in errno for the caller's own message.
    const int cause = errno;
    zr::Backend().ShowMessageBox(kFileFailureCaption, FileFailureText(verb, relative),
                                 zr::MessageBoxKind::Ok, zr::MessageBoxIcon::Error);
    errno = cause;
}

} // namespace

std::string FileFailureText(std::string_view verb, std::string_view relative) {
    std::string file(relative);
    for (char& c : file)
        if (c == '\\') c = '/';
    // Leading separators go: "\saves\a.dat" is "/saves/a.dat" by now, start is 1 and "saves/a.dat"
    // remains. An empty path or one of separators alone gives npos and leaves no name.
    const std::size_t start = file.find_first_not_of('/');
    file.erase(0, start == std::string::npos ? file.size() : start);
    return "Could not " + std::string(verb) + " " + file;
}

void ReportFileNotWritten(std::string_view relative) {
    ReportFileFailure("write", relative);
}

void ReportFileNotDeleted(std::string_view relative) {
    ReportFileFailure("delete", relative);
}
