// What the headless battle and the headless campaign share of their run:
// the game file written whole or not at all, the script that answers the
// battle report's screens, the game run on the scripted back end and the
// end of the run with its findings.
#pragma once

#include "data/savechunks.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The saved game's image of `chunks` into the file, whole or not at all:
// written beside it first, then renamed over it. False, with the reason in
// `error`, when it could not be written.
bool WriteSavedGameFile(const std::filesystem::path& file, const SaveChunkList& chunks,
                        std::string& error);

// Why `file` cannot be the game file a run goes on from, tested before any
// byte is read: "it is empty", "it is a folder, not a file", "it is a pipe,
// not a file", "it is a device, not a file", "it is larger than 24000000
// bytes", "it does not exist"; empty when it may be read.
std::string GameFileToReadProblem(const std::filesystem::path& file);

// The bytes of that file, read only after its kind and size were tested;
// false, with the reason in `error`, when it cannot be read.
bool ReadGameFileToResume(const std::filesystem::path& file, std::vector<uint8_t>& image,
                          std::string& error);

// A script for the scripted back end that answers `reports` battle reports
// in turn: Continue (after the report's frame is shot into `reportShot`,
// when given), then the result text's go-on button, tried `goOnPresses`
// times (a press that finds no such button does nothing; one more than the
// text takes would reach the next report, whose View Map has the same id).
// The file is made afresh in the temporary folder under a name no other
// run can foresee (an empty path when none could be made).
std::filesystem::path WriteReportScript(int reports, int goOnPresses,
                                        const std::string& reportShot = "");

// Both sides are the computer's: it buys, deploys and gives the orders, with
// no password and no tournament.
void SetComputerOnBothSides();

// Runs the game on the scripted back end with the script (removed after)
// and the generator's seed, `mainMenu` in place of the main menu, no intro
// and, when `silent`, the rules showing and waiting for nothing. The game's
// initialisation leaves the PBEM integrity store to `mainMenu`, which makes
// it (EnsurePbemSecurityFile) once its input is accepted, before it seeds
// the generator. Returns the
// game's exit code: kExitGameError when an error ended it (its message on
// standard error), else 0.
int RunOnScriptedBackend(uint32_t seed, const std::filesystem::path& script, void (*mainMenu)(),
                         bool silent);

// The end of a headless run: the loops stopped by their caps added to the
// findings, each finding printed ("state: ..."), their count when
// `check`, then the final game file written. The exit code: 0, or 1 for a
// finding or a file that could not be written (its reason on standard
// error).
int FinishHeadlessRun(std::vector<std::string>& findings, bool check,
                      const std::filesystem::path& out, const SaveChunkList& chunks);
