/*
 * Holds a fixed table of what the launcher's buttons open and carries out one row on request. An
 * action name finds its row, and the row's kind decides which folder its path belongs to and which
 * checks run before SystemServices starts or opens it. Failures are shown through Prompts before
 * the result is returned, so a caller need not report them again; a web page is the exception and
 * returns without a message.
 */
#include "launcher/core/launchtargets.h"

#include "common/gamepaths.h"
#include "launcher/core/texts.h"

#include <unistd.h>

namespace setwick {

namespace {

constexpr TargetKind P = TargetKind::Program;
constexpr TargetKind D = TargetKind::Document;
constexpr TargetKind F = TargetKind::Folder;
constexpr TargetKind W = TargetKind::WebPage;
constexpr TargetKind A = TargetKind::Absent;

// The campaign utility is no program of this system: its button says that
// the installation does not ship it.
constexpr LaunchTarget kTargets[] = {
    {"ActionPlayAGame", "SpeedButtonPlay", "Play WinZrTevor", "Main", "", P, "WinZrTevor"},
    {"ActionRunMapEditor", "SpeedButtonMapEditor", "Extended Map Editor", "Utilities", "", P,
     "Terravell"},
    {"ActionrunRosterix", "SpeedButtonRosterix", "Rosterix OOB Editor", "Utilities", "", P,
     "Rosterix"},
    {"ActionRunMapViewer", "SpeedButtonmapviewer", "OOB Cost Calculator Utility", "Utilities", "",
     P, "Tallyon"},
    {"Actionrunscurran", "SpeedButtonScurran", "Scurran Scenario Utility", "Utilities", "", P,
     "Scurran"},
    {"ActionRunHollarch", "SpeedButtonHollarch", "Hollarch Campaign Utility", "Utilities", "", A,
     "Hollarch"},
    {"ActionOpenPBEMDir", "SpeedButton5", "PBEM Games", "Utilities",
     "Open the PBEM Games directory with Windows Explorer", F, "\\PBEM Games"},
    {"ActionOpenTourneyGames", "SpeedButton6", "Tournament Games", "Utilities",
     "Open the Tournament Games directory with Windows Explorer.", F, "\\Tournaments"},
    {"ActionGameGuide", "SpeedButtonGG", "Read the Game Manual", "Help",
     "Read the Game Guide (User Manual) ", D, "\\game notes\\zrtevorguide.htm"},
    {"ActionRosterixHelp", "SpeedButtonRosterixHelp", "Rosterix Help", "Help",
     "Read Rosterix's Help", D, "\\rosterix\\qzzrtevorhelp.htm"},
    {"ActionYahooGroup", "SpeedButton3", "Discussion Group", "Help", "", W,
     "/forumdisplay.php?f=139"},
    {"ActionFerrowgateHome", "SpeedButton1", "Ferrowgate Games WinZrTevor Page", "Help", "", W,
     "/Quill_Foundry/Tevor/Tevor_page.html"},
};

} // namespace

std::span<const LaunchTarget> LaunchTargets() {
    return kTargets;
}

// The match is exact, case included: "ActionrunRosterix" finds its row, while "ActionRunRosterix"
// gives null. The pointer leads into the constant table, so it stays valid and must not be freed.
const LaunchTarget* FindLaunchTarget(const std::string& action) {
    for (const LaunchTarget& t : kTargets)
        if (action == t.action) return &t;
    return nullptr;
}

// A program's name is joined as spelled. The other rows are written with backslashes, which a
// plain join on this system would take as ordinary characters of a file name, so they go through
// ResolvePath.
std::filesystem::path TargetPath(const LaunchTarget& target,
                                 const std::filesystem::path& programFolder,
                                 const std::filesystem::path& installFolder) {
    if (target.kind == TargetKind::Program) return programFolder / target.path;
    return zr::ResolvePath(installFolder, target.path);
}

LaunchResult RunLaunchTarget(const LaunchTarget& target, const std::filesystem::path& programFolder,
                             const std::filesystem::path& installFolder, Prompts& prompts,
                             SystemServices& system) {
    // The path of a web page or an absent program names no file of the installation, so both kinds
    // must leave before a path is built and checked.
    if (target.kind == TargetKind::WebPage) return LaunchResult::NoWebSite;
    if (target.kind == TargetKind::Absent) {
        prompts.Message(texts::kLaunchTitle, Format(texts::kProgramNotShipped, target.caption));
        return LaunchResult::NotShipped;
    }
    const std::filesystem::path path = TargetPath(target, programFolder, installFolder);
    // With an error code the file checks do not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    std::string reason;
    if (target.kind == TargetKind::Program) {
        if (!std::filesystem::is_regular_file(path, ec)) {
            prompts.Error(texts::kLaunchTitle, Format(texts::kProgramMissing, path.string()));
            return LaunchResult::Missing;
        }
        // This has to follow the regular-file test, because a directory can pass X_OK too.
        if (::access(path.c_str(), X_OK) != 0) {
            prompts.Error(texts::kLaunchTitle, Format(texts::kProgramNotExecutable, path.string()));
            return LaunchResult::NotExecutable;
        }
        // The program comes from its own folder but runs in the installation folder.
        if (!system.StartProgram(path, installFolder, reason)) {
            prompts.Error(texts::kLaunchTitle,
                          Format(texts::kProgramFailed, path.string(), reason));
            return LaunchResult::Failed;
        }
        return LaunchResult::Started;
    }
    // The test follows the kind, so a folder standing where a document is expected is reported as
    // missing.
    const bool exists = target.kind == TargetKind::Folder
                            ? std::filesystem::is_directory(path, ec)
                            : std::filesystem::is_regular_file(path, ec);
    if (!exists) {
        prompts.Error(texts::kLaunchTitle, Format(texts::kDocumentMissing, path.string()));
        return LaunchResult::Missing;
    }
    if (!system.OpenLocal(path, reason)) {
        prompts.Error(texts::kLaunchTitle, Format(texts::kDocumentFailed, path.string(), reason));
        return LaunchResult::Failed;
    }
    return LaunchResult::Started;
}

} // namespace setwick
