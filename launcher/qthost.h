// The launcher's desktop under Qt: message boxes and questions, the primary
// screen, the environment, detached program starts and the desktop's
// handler for documents and folders.
#pragma once

#include "launcher/core/host.h"

class QWidget;

namespace setwick {

class QtPrompts : public Prompts {
  public:
    void SetParent(QWidget* parent) { parent_ = parent; }
    void Message(const std::string& title, const std::string& text) override;
    void Error(const std::string& title, const std::string& text) override;
    bool Ask(const std::string& title, const std::string& text, Answers answers) override;
    void DirectoryWarning() override;

  private:
    QWidget* parent_ = nullptr;
};

class QtSystemServices : public SystemServices {
  public:
    int PrimaryScreenWidth() override;
    // There is no version query on Linux: it reports failure.
    int SystemVersion() override { return 0; }
    std::string SystemName() override;
    std::string Environment(const char* name) override;
    bool StartProgram(const std::filesystem::path& program,
                      const std::filesystem::path& workingFolder, std::string& reason) override;
    bool OpenLocal(const std::filesystem::path& path, std::string& reason) override;
};

} // namespace setwick
