// For tests: while it lives, the back end is one that answers every message
// box with OK and keeps the texts shown, as "CAPTION: TEXT".
#pragma once

#include "platform/backends/null_backend.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MessageBoxRecorder {
  public:
    MessageBoxRecorder() { zr::SetBackend(std::make_unique<Backend>(shown_)); }
    ~MessageBoxRecorder() { zr::SetBackend(nullptr); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<std::string>& Shown() const { return shown_; }
    void Clear() { shown_.clear(); }

  private:
    class Backend final : public zr::NullBackend {
      public:
        explicit Backend(std::vector<std::string>& shown) : shown_(shown) {}
        zr::MessageBoxResult ShowMessageBox(std::string_view caption, std::string_view text,
                                            zr::MessageBoxKind, zr::MessageBoxIcon) override {
            shown_.push_back(std::string(caption) + ": " + std::string(text));
            return zr::MessageBoxResult::Ok;
        }

      private:
        std::vector<std::string>& shown_;
    };
    std::vector<std::string> shown_;
};
