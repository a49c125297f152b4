// The switch of a check mode: off unless its environment variable holds
// "1", read at the first question; a test may set it either way.
#pragma once

#include <cstdlib>
#include <cstring>

class CheckSwitch {
  public:
    explicit constexpr CheckSwitch(const char* variable) : variable_(variable) {}

    bool On() {
        if (state_ < 0) {
            const char* value = std::getenv(variable_);
            state_ = value && std::strcmp(value, "1") == 0 ? 1 : 0;
        }
        return state_ == 1;
    }
    // On as last read or set, without reading the environment: for a hot
    // path that asked On() once already.
    bool WasOn() const { return state_ == 1; }
    void Set(bool on) { state_ = on ? 1 : 0; }

  private:
    const char* variable_;
    int state_ = -1; // -1: not read from the environment yet
};
