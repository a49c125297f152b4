// What the scenario utility's commands ask of the windows: message boxes with
// an OK button (notices and errors) and questions with OK and Cancel. The Qt layer shows them;
// tests answer them.
#pragma once

#include <string>

namespace scurran {

// The application's title, the title of the utility's message boxes.
inline constexpr const char* kAppTitle = "Scurran";

class ScurranUi {
  public:
    virtual ~ScurranUi() = default;
    virtual void Message(const std::string& title, const std::string& text) = 0;
    // The same with the error icon, for a command that failed.
    virtual void Error(const std::string& title, const std::string& text) = 0;
    // True when the user answered OK.
    virtual bool Ask(const std::string& title, const std::string& text) = 0;
};

} // namespace scurran
