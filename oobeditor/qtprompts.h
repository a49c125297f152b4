// The editor's message boxes, questions and pick list as Qt shows them.
#pragma once

#include "oobeditor/core/editor.h"

class QWidget;

namespace rosterix {

class TPickForm;

class QtPrompts : public RosterixUi {
  public:
    void SetWindow(QWidget* window, TPickForm* picker) {
        window_ = window;
        picker_ = picker;
    }
    void Message(const std::string& title, const std::string& text) override;
    void Error(const std::string& title, const std::string& text) override;
    bool Ask(const std::string& title, const std::string& text) override;
    void Status(const std::string&) override {}
    int Pick(const PickList& list) override;

  private:
    QWidget* window_ = nullptr;
    TPickForm* picker_ = nullptr;
};

} // namespace rosterix
