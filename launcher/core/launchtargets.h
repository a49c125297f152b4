// The programs, documents, folders and web pages the launcher opens, and
// opening one: every program starts in the installation folder, and a
// missing or failing target is reported by its path.
#pragma once

#include "launcher/core/host.h"

#include <filesystem>
#include <span>
#include <string>

namespace setwick {

enum class TargetKind {
    Program,  // a program beside the launcher's own executable
    Document, // a file below the installation folder
    Folder,   // a folder below the installation folder
    WebPage,  // a page of a project web site, which this version does not have
    Absent,   // a program of another project, which this installation does not ship
};

struct LaunchTarget {
    const char* action;
    const char* button; // the button's object name
    const char* caption;
    const char* tab;
    const char* hint; // empty: none
    TargetKind kind;
    const char* path; // a program's file name, or a path below the installation folder
};

std::span<const LaunchTarget> LaunchTargets();
// The target of an action, or null.
const LaunchTarget* FindLaunchTarget(const std::string& action);

inline constexpr const char* kActionPlay = "ActionPlayAGame";

enum class LaunchResult { Started, Missing, NotExecutable, Failed, NoWebSite, NotShipped };

// The file or folder a target names: programs in `programFolder`, the rest
// below `installFolder` (matched without regard to case).
std::filesystem::path TargetPath(const LaunchTarget& target,
                                 const std::filesystem::path& programFolder,
                                 const std::filesystem::path& installFolder);

// Opens a target. A program is checked to exist and be executable, then
// started with the installation folder as its working folder; a document or
// folder is checked to exist, then opened. Every failure is reported with
// the path it concerns and the reason; a program this installation does not
// ship says so.
LaunchResult RunLaunchTarget(const LaunchTarget& target, const std::filesystem::path& programFolder,
                             const std::filesystem::path& installFolder, Prompts& prompts,
                             SystemServices& system);

} // namespace setwick
