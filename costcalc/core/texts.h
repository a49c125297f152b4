// The cost calculator's own texts: captions, prompts, messages and the
// status bar lines.
#pragma once

namespace tallyon::text {

// Title of the main window. kApplicationTitle below is the application's name instead, and it also
// heads the question, error and message boxes.
inline constexpr const char* kCaption = "Tallyon - ZrQuill OOB Points Calculator V12.00";
inline constexpr const char* kApplicationTitle = "Tallyon - Quill Foundry Points Calculator";
// Placed in the file name box while the window is being built; ShowState then replaces it with the
// calculator's own file name text.
inline constexpr const char* kNoFile = "No OB Loaded";
inline constexpr const char* kOpenTitle = "Select an OB File:";
// Label and pattern are separate texts here, while QtCalculatorDialogs::OpenFile takes each filter
// as one string with a bar between them, such as "Vex OB Files|obat*.obf".
inline constexpr const char* kVexFilter = "Vex OB Files";
inline constexpr const char* kVexPattern = "obat*.obf";
inline constexpr const char* kTevorFilter = "Tevor OB Files";
inline constexpr const char* kTevorPattern = "zrob*.obf";
inline constexpr const char* kCouldNotLoad = "Could not Load";
inline constexpr const char* kOverwrite = "Overwrite this OOB?";
inline constexpr const char* kWrittenOk = "OB File Written OK";
inline constexpr const char* kWriteError = "FILE WRITE ERROR!!";
inline constexpr const char* kBatchWriteError = "FILE WRITE ERROR!! - batch operation aborted";
// The second line of a file message: the file, the reason, and what came of it.
inline constexpr const char* kEarlierStaysLoaded = "The file loaded before stays loaded.";
inline constexpr const char* kNothingLoaded = "Nothing was loaded.";
inline constexpr const char* kNotChanged = "The file on disk was not changed.";
inline constexpr const char* kRecalculated = "Points Recalculated";
inline constexpr const char* kJobComplete = "OOB Batch Calculation - Job Complete";
// Starts with a blank and a dash because it reads as the tail of another text, not as a line of
// its own.
inline constexpr const char* kBatchAborted = " - batch operation aborted";
// Ends with a blank, as kNoFileFor does, so that a name can follow directly.
inline constexpr const char* kCouldntLoad = "Couldn't load ";
inline constexpr const char* kNoFileFor = "No file for: ";
inline constexpr const char* kDebugLogName = "ZRQDebug.txt";
inline constexpr const char* kSettingsName = "Tallyon.INI";
inline constexpr const char* kProgramFolder = "game data/oobs";
inline constexpr const char* kOptions = "Options";

} // namespace tallyon::text
