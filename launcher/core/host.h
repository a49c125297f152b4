// What Setwick asks of the desktop, behind two small interfaces: the
// questions and messages the user answers, and the system's facts and
// services (screen width, system version, environment, starting programs,
// opening documents and folders). The program answers them with Qt and the
// operating system; tests answer them from tables and record what was asked.
#pragma once

#include <filesystem>
#include <string>

namespace setwick {

class Prompts {
  public:
    virtual ~Prompts() = default;
    // A message box with an OK button.
    virtual void Message(const std::string& title, const std::string& text) = 0;
    // The same with the error icon, for a command that failed.
    virtual void Error(const std::string& title, const std::string& text) = 0;
    // A question with Yes and No buttons, or OK and Cancel; true for Yes or OK.
    enum class Answers { YesNo, OkCancel };
    virtual bool Ask(const std::string& title, const std::string& text, Answers answers) = 0;
    // The directory warning, a dialog of its own with one OK button.
    virtual void DirectoryWarning() = 0;
};

class SystemServices {
  public:
    virtual ~SystemServices() = default;
    // The width of the primary screen in pixels.
    virtual int PrimaryScreenWidth() = 0;
    // The system version value: 0 when the query fails (always on Linux),
    // 1 before Vista, 2 Vista or 7, 3 Windows 8 or later.
    virtual int SystemVersion() = 0;
    // The name of the system the program runs on ("Debian GNU/Linux 12"),
    // shown where no Windows version was found; empty when unknown.
    virtual std::string SystemName() = 0;
    // The value of an environment variable, empty when it is missing.
    virtual std::string Environment(const char* name) = 0;
    // Starts a program on its own, in `workingFolder`, without arguments;
    // false when it did not start, with the reason in `reason`.
    virtual bool StartProgram(const std::filesystem::path& program,
                              const std::filesystem::path& workingFolder, std::string& reason) = 0;
    // Opens a document or a folder with the desktop's handler for it; false
    // when it could not, with the reason in `reason`.
    virtual bool OpenLocal(const std::filesystem::path& path, std::string& reason) = 0;
};

// printf-style formatting of the texts with one value.
std::string Format(const char* format, const std::string& value);
std::string Format(const char* format, const std::string& first, const std::string& second);
std::string Format(const char* format, int number, const std::string& value);

} // namespace setwick
