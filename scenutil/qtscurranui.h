// The utility's message boxes and questions as Qt shows them.
#pragma once

#include "scenutil/core/scurranui.h"

class QWidget;

namespace scurran {

class QtScurranUi : public ScurranUi {
  public:
    void SetWindow(QWidget* window) { window_ = window; }
    void Message(const std::string& title, const std::string& text) override;
    void Error(const std::string& title, const std::string& text) override;
    bool Ask(const std::string& title, const std::string& text) override;

  private:
    QWidget* window_ = nullptr;
};

} // namespace scurran
