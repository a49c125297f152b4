#include "costcalc/core/calculator.h"

#include "common/gamepaths.h"
#include "common/ini.h"
#include "common/oobfile.h"
#include "common/safefile.h"
#include "costcalc/core/costrun.h"
#include "costcalc/core/texts.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace tallyon {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A message box's text: the words of the failed step, then the file, why,
// and what came of it on a line of its own.
std::string FileMessage(const char* what, const fs::path& file, const std::string& reason,
                        const char* outcome) {
    return std::string(what) + "\n" + file.string() + ": " + reason + ". " + outcome;
}

} // namespace

CalculatorSettings ReadCalculatorSettings(const fs::path& file) {
    CalculatorSettings settings;
    settings.debugText = zr::IniReadInt(file, text::kOptions, "DebugText", 0) != 0;
    settings.fileMode = zr::IniReadInt(file, text::kOptions, "FileMode", 0) != 0;
    return settings;
}

const std::vector<int>& TevorBatchNumbers() {
    static const std::vector<int> numbers = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13,
                                             14, 15, 16, 18, 19, 20, 21, 27, 28, 29, 30, 31,
                                             32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};
    return numbers;
}

int FindNameRow(const std::vector<std::string>& names, int currentRow, const std::string& text) {
    if (text.empty()) return -1;
    const std::string wanted = Upper(text);
    const int rows = int(names.size());
    auto matches = [&](int row) { return Upper(names[row]).find(wanted) != std::string::npos; };
    for (int row = std::max(currentRow + 1, 0); row < rows; ++row)
        if (matches(row)) return row;
    for (int row = 0; row < std::min(currentRow, rows); ++row)
        if (matches(row)) return row;
    return -1;
}

Calculator::Calculator(const fs::path& installFolder)
    : programFolder_(zr::ResolvePath(installFolder, text::kProgramFolder)),
      settings_(ReadCalculatorSettings(zr::ResolvePath(programFolder_, text::kSettingsName))) {}

bool Calculator::LoadOobImage(const fs::path& file, std::vector<uint8_t>& image,
                              std::string& reason) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    std::string problem;
    auto oob = zr::LoadOobFile(file, &problem);
    if (!oob) {
        // A longer file is refused too: saving only its first part would cut it.
        if (!ec && fs::is_regular_file(file, ec) && size != zr::kOobFileSize)
            reason = "it has " + std::to_string(size) + " bytes; an order of battle has " +
                     std::to_string(zr::kOobFileSize);
        else if (!ec && size == zr::kOobFileSize && !problem.empty())
            reason = problem;
        else
            reason = zr::ReadFailureText(file, zr::kOobFileSize);
        return false;
    }
    image = zr::EncodeOobFile(*oob);
    return true;
}

void Calculator::TakeImage(std::vector<uint8_t> image) {
    sheet.image = std::move(image);
    // The info text up to its first zero byte, within its 80 bytes: a text
    // that fills them all ends there, not in the weapon names after it.
    const char* info = reinterpret_cast<const char*>(sheet.image.data());
    infoText.assign(info, strnlen(info, 80));
}

void Calculator::Run() {
    sheet.log.enabled = settings_.debugText;
    sheet.log.file = zr::ResolvePath(programFolder_, text::kDebugLogName);
    CalculateAllUnitCosts(sheet);
}

void Calculator::ShowLoaded(const std::string& displayName) {
    fileNameText = std::string(EditionWord(sheet.edition)) + " OOB " + displayName;
    statusText = fileNameText + " loaded";
}

bool Calculator::LoadOb(CalculatorDialogs& dialogs) {
    const std::vector<std::string> filters = {
        std::string(text::kVexFilter) + "|" + text::kVexPattern,
        std::string(text::kTevorFilter) + "|" + text::kTevorPattern};
    const std::string chosen =
        dialogs.OpenFile(text::kOpenTitle, programFolder_, filters, settings_.fileMode ? 0 : 1);
    if (chosen.empty()) return false;
    const fs::path path(chosen);
    std::vector<uint8_t> image;
    std::string reason;
    if (!LoadOobImage(path, image, reason)) {
        dialogs.Error(FileMessage(text::kCouldNotLoad, path, reason,
                                  loaded ? text::kEarlierStaysLoaded : text::kNothingLoaded));
        return false;
    }
    TakeImage(std::move(image));
    // The file is kept under the name it has (lower-cased, it would name
    // another file on a disk that tells letter cases apart); the edition is
    // told from the lower-cased path.
    loadedFileName = path;
    lastDialogFolder = path.parent_path();
    sheet.edition = Lower(chosen).find("zrob") != std::string::npos ? Edition::Tevor : Edition::Vex;
    ShowLoaded(Lower(path.filename().string()));
    for (int c = 0; c < kClassCount; ++c)
        FillClassScales(sheet, c);
    Run();
    loaded = true;
    return true;
}

void Calculator::Recalculate() {
    Run();
    statusText = text::kRecalculated;
}

bool Calculator::WriteCostsToOob(std::string* reason) {
    for (int u = 1; u < kCostRows; ++u) {
        zr::OobUnitType unit = UnitAt(sheet, u);
        unit.cost = uint16_t(IsUnitSlotEmpty(sheet, u) ? 0 : sheet.points[u]);
        zr::WriteOobUnitType(sheet.image.data(), u, unit);
    }
    // A file the user made read-only is not replaced, whoever runs the program.
    std::error_code ec;
    const fs::file_status status = fs::status(loadedFileName, ec);
    auto fail = [&](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    if (!ec && fs::exists(status) &&
        (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return fail("the file is read-only");
    auto oob = std::make_unique<zr::OobFile>();
    if (!zr::DecodeOobFile(sheet.image.data(), sheet.image.size(), *oob))
        return fail("the order of battle could not be put together");
    if (!zr::SaveOobFile(loadedFileName, *oob)) return fail(zr::FileErrorText(errno));
    return true;
}

void Calculator::SaveOob(CalculatorDialogs& dialogs) {
    if (!dialogs.Ask(text::kOverwrite)) return;
    std::string reason;
    if (WriteCostsToOob(&reason))
        statusText = text::kWrittenOk;
    else
        dialogs.Error(FileMessage(text::kWriteError, loadedFileName, reason, text::kNotChanged));
}

namespace {

// What a batch that stops has already done: the files before the one that
// failed carry their new costs, and the user is told how many.
std::string WrittenBeforeText(int written) {
    if (written == 0) return "No file of the set had been written yet.";
    if (written == 1) return "1 file of the set had already been written with its new costs.";
    return std::to_string(written) +
           " files of the set had already been written with their new costs.";
}

} // namespace

Calculator::BatchStep Calculator::BatchCostOobSet(int number, int written,
                                                  CalculatorDialogs& dialogs) {
    char name[32];
    std::snprintf(name, sizeof name,
                  sheet.edition == Edition::Tevor ? "Zrob%3.3d.obf" : "Obat%3.3d.obf", number);
    const fs::path path = zr::ResolvePath(lastDialogFolder, name);
    std::error_code ec;
    if (!fs::exists(path, ec)) return BatchStep::Missing;
    std::vector<uint8_t> image;
    std::string reason;
    if (!LoadOobImage(path, image, reason)) {
        // A failure, shown as one, with what the batch had already rewritten
        // (a plain notice would pass for a batch that changed nothing).
        dialogs.Error(text::kCouldntLoad + path.string() + text::kBatchAborted + "\n" + reason +
                      ".\n" + WrittenBeforeText(written));
        return BatchStep::Stop;
    }
    TakeImage(std::move(image));
    loadedFileName = path;
    ShowLoaded(name);
    for (int c = 0; c < kClassCount; ++c)
        FillClassScales(sheet, c);
    Run();
    if (!WriteCostsToOob(&reason)) {
        dialogs.Error(FileMessage(text::kBatchWriteError, path, reason, text::kNotChanged) + "\n" +
                      WrittenBeforeText(written));
        return BatchStep::Stop;
    }
    statusText = text::kWrittenOk;
    return BatchStep::Written;
}

void Calculator::BatchCalc(CalculatorDialogs& dialogs) {
    const bool tevor = sheet.edition == Edition::Tevor;
    if (!dialogs.Ask(tevor ? "Calculate and save entire Tevor OOB set?"
                           : "Calculate and save entire Vex OOB set?"))
        return;
    std::vector<int> numbers = TevorBatchNumbers();
    if (!tevor) {
        numbers.clear();
        for (int n = 1; n <= kVexBatchLast; ++n)
            numbers.push_back(n);
    }
    const int listed = int(numbers.size());
    statusText =
        tevor ? "Tevor OOB batch Calculation started" : "Vex OOB batch Calculation started";
    bool cancelled = dialogs.BatchProgress(0, listed, statusText);
    std::vector<std::string> missing;
    int done = 0, written = 0;
    for (int number : numbers) {
        if (cancelled) break;
        const BatchStep step = BatchCostOobSet(number, written, dialogs);
        if (step == BatchStep::Stop) break;
        if (step == BatchStep::Written) ++written;
        if (step == BatchStep::Missing) {
            // The Vex set ends at its first missing number, quietly: the end
            // of the set is no failure. A Tevor set may lack some nations of
            // the list; their numbers are skipped and named at the end, and
            // the rest of the set is still costed.
            if (!tevor) break;
            char name[32];
            std::snprintf(name, sizeof name, "Zrob%3.3d.obf", number);
            missing.push_back(name);
        }
        cancelled = dialogs.BatchProgress(++done, listed, statusText);
    }
    std::string complete = text::kJobComplete;
    if (!missing.empty()) {
        complete += std::string("\n") + text::kNoFileFor;
        for (std::size_t i = 0; i < missing.size(); ++i)
            complete += (i ? ", " : "") + missing[i];
    }
    dialogs.Message(complete);
}

} // namespace tallyon
