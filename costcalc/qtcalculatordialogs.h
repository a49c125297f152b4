// The calculator's dialogs on Qt: the open dialog with its two filters,
// the Yes/No question and the message boxes.
#pragma once

#include "costcalc/core/calculator.h"

class QWidget;

namespace tallyon {

class QtCalculatorDialogs : public CalculatorDialogs {
  public:
    void SetParent(QWidget* parent) { parent_ = parent; }
    std::string OpenFile(const std::string& title, const std::filesystem::path& folder,
                         const std::vector<std::string>& filters, int selectedFilter) override;
    bool Ask(const std::string& question) override;
    void Error(const std::string& text) override;
    void Message(const std::string& text) override;
    bool BatchProgress(int, int, const std::string&) override { return false; }

  private:
    QWidget* parent_ = nullptr;
};

} // namespace tallyon
