#include "headlessfiles.h"

#include "gameservices.h"

#include "common/safefile.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/gamefilekinds.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "mapgen/rules/generatorview.h"
#include "platform/backends/scripted_backend.h"
#include "platform/debuglog.h"
#include "platform/entry.h"
#include "platform/settings.h"
#include "shell/core/initgame.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <unistd.h>
#include <vector>

bool WriteSavedGameFile(const std::filesystem::path& file, const SaveChunkList& chunks,
                        std::string& error) {
    const std::vector<uint8_t> image = GameFileImageOf(kSaveKindSavedGame, &chunks);
    if (image.empty()) {
        error = "no room to build the game file " + file.string();
        return false;
    }
    // Written beside the file under a name of its own, made afresh, then
    // renamed over it: nothing planted beside it is followed or overwritten.
    if (!zr::WriteFileAtomic(file, image)) {
        error = "cannot write " + file.string() + ": " + zr::FileErrorText(errno);
        return false;
    }
    return true;
}

std::string GameFileToReadProblem(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        const std::uintmax_t size = std::filesystem::file_size(file, ec);
        if (!ec && size == 0) return "it is empty";
        if (!ec && size <= kLargestGameFile) return "";
    }
    return zr::ReadFailureText(file, kLargestGameFile);
}

bool ReadGameFileToResume(const std::filesystem::path& file, std::vector<uint8_t>& image,
                          std::string& error) {
    error = GameFileToReadProblem(file);
    // The reader tests the size again: the file may have grown since.
    if (error.empty() && !zr::ReadFileBytesInto(file, kLargestGameFile, image))
        error = zr::ReadFailureText(file, kLargestGameFile);
    if (error.empty() && image.empty()) error = "it is empty";
    return error.empty();
}

std::filesystem::path WriteReportScript(int reports, int goOnPresses,
                                        const std::string& reportShot) {
    std::ostringstream out;
    for (int report = 0; report < reports; ++report) {
        out << "await Continue\n";
        // The frame after the report's menu is up shows the whole report.
        if (!reportShot.empty()) out << "move 300 200\nmove 300 200\nshot " << reportShot << "\n";
        out << "press Continue\n";
        for (int i = 0; i < goOnPresses; ++i)
            out << "move 300 200\npress? #3\n";
    }
    // A name no other run can foresee, made by this run alone: a file or link
    // planted in the shared temporary folder is never written through.
    std::string name = (std::filesystem::temp_directory_path() / "zr-headless-XXXXXX.txt").string();
    const int fd = ::mkstemps(name.data(), 4);
    if (fd < 0) return {};
    const std::string text = out.str();
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += std::size_t(n);
    }
    ::close(fd);
    return name;
}

void SetComputerOnBothSides() {
    for (int side = 0; side < 2; ++side) {
        gCompBuy[side] = gCompDeploy[side] = 1;
        gSideIsComputer[side] = gEmail.sideIsComputer[side] = 1;
        gEmail.password[side][0] = 0;
    }
    gCompSide = gEmail.compSide = 3;
    gEmail.controlSet = 1;
    gTournamentGame = 0;
}

int RunOnScriptedBackend(uint32_t seed, const std::filesystem::path& script, void (*mainMenu)(),
                         bool silent) {
    zr::ScriptedOptions options;
    options.seed = seed;
    options.script = script;
    if (const char* log = std::getenv("ZR_HEADLESS_LOG")) options.log = log;
    zr::SetBackend(zr::MakeScriptedBackend(options));
    InstallGameServices();
    // The PBEM integrity store is made by the run once its command was
    // accepted (EnsurePbemSecurityFile): a run refused writes nothing.
    gGameHooks.initGame = InitGameWithoutSecurityFile;
    if (silent) InstallSilentBattleView();
    // Nobody watches the map generator either, shown or not; the battle's
    // set-up answers its one question, the width of a wide river on a map
    // of 50 hexes or more, with the command line's key.
    InstallSilentGeneratorView();
    gGameHooks.mainMenu = mainMenu;
    gShowIntro = 0;
    const int code = WinMain();
    zr::SetBackend(nullptr);
    std::error_code ec;
    std::filesystem::remove(script, ec);
    return code;
}

int FinishHeadlessRun(std::vector<std::string>& findings, bool check,
                      const std::filesystem::path& out, const SaveChunkList& chunks) {
    // A loop that had to be stopped by its cap is a fault to look into.
    for (const std::string& routine : LoopCapsReached())
        findings.push_back("loop cap reached in " + routine);
    for (const std::string& f : findings)
        std::printf("state: %s\n", f.c_str());
    if (check) std::printf("state checks: %zu finding(s)\n", findings.size());
    std::fflush(stdout);
    std::string error;
    if (!WriteSavedGameFile(out, chunks, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return findings.empty() ? 0 : 1;
}
