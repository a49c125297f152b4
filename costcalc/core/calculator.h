// The cost calculator's commands behind its window: loading a file chosen in
// the open dialog, recalculating, saving the costs, the batch over a nation
// set and Find. The window shows what they leave in the calculator's state;
// prompts, messages and the batch's progress go through CalculatorDialogs.
#pragma once

#include "costcalc/core/costsheet.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tallyon {

// What a command asks or tells the user.
class CalculatorDialogs {
  public:
    virtual ~CalculatorDialogs() = default;
    // The open dialog: filters as "Name|pattern" pairs, `selectedFilter` the
    // one shown first (0-based). Empty when the user cancelled.
    virtual std::string OpenFile(const std::string& title, const std::filesystem::path& folder,
                                 const std::vector<std::string>& filters, int selectedFilter) = 0;
    virtual bool Ask(const std::string& question) = 0; // Yes or No
    virtual void Error(const std::string& text) = 0;   // error icon, OK
    virtual void Message(const std::string& text) = 0; // plain, OK
    // The batch after each step: files done of files listed, with the status
    // line; the window repaints here. True when the user pressed Cancel.
    virtual bool BatchProgress(int done, int listed, const std::string& status) = 0;
};

struct CalculatorSettings {
    bool debugText = false; // [Options] DebugText
    bool fileMode = false;  // [Options] FileMode: start the open dialog on the Vex filter
};

// The settings file's values; defaults for a missing file or key.
CalculatorSettings ReadCalculatorSettings(const std::filesystem::path& file);

// The nation numbers of a Tevor batch.
const std::vector<int>& TevorBatchNumbers();
constexpr int kVexBatchLast = 99;

// The row after `currentRow` (wrapping to row 0) whose name holds `text` in
// any letter case; -1 without a hit or for an empty text.
int FindNameRow(const std::vector<std::string>& names, int currentRow, const std::string& text);

class Calculator {
  public:
    // The program folder is the installation's "game data/oobs": the open
    // dialog starts there, and the settings file and the debug log are there.
    explicit Calculator(const std::filesystem::path& installFolder);

    // Reads the file into `image`: true for a file of exactly one order of
    // battle; otherwise `reason` says why ("it has 12 bytes; an order of
    // battle has 191080") and `image` is unchanged.
    static bool LoadOobImage(const std::filesystem::path& file, std::vector<uint8_t>& image,
                             std::string& reason);

    // The "Load OB" command; true when a file was loaded.
    bool LoadOb(CalculatorDialogs& dialogs);
    void Recalculate();
    // "SAVE OOB": asks, then writes.
    void SaveOob(CalculatorDialogs& dialogs);
    // Stores the scaled costs into the image and writes it through a
    // temporary file; false (the file as it was) when that fails, with the
    // reason in `reason` when one is given.
    bool WriteCostsToOob(std::string* reason = nullptr);
    // "Batch Calc": asks, then costs and writes the edition's set.
    void BatchCalc(CalculatorDialogs& dialogs);

    enum class BatchStep { Written, Missing, Stop };
    // Costs and writes one file of the set; `written` is how many files of
    // the set this batch has written before it, which a failure names.
    BatchStep BatchCostOobSet(int number, int written, CalculatorDialogs& dialogs);

    const std::filesystem::path& ProgramFolder() const { return programFolder_; }
    const CalculatorSettings& Settings() const { return settings_; }
    CostSheet sheet;
    bool loaded = false; // a file came through the dialog
    std::filesystem::path loadedFileName;
    std::filesystem::path lastDialogFolder;
    std::string fileNameText = "No OB Loaded"; // EditOBFileName
    std::string infoText;                      // EditOBInfo
    std::string statusText;

  private:
    void TakeImage(std::vector<uint8_t> image);
    void Run();
    void ShowLoaded(const std::string& displayName);

    std::filesystem::path programFolder_;
    CalculatorSettings settings_;
};

} // namespace tallyon
