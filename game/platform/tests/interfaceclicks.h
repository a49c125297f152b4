// For tests: while it lives, every interface click (a button chosen, a wait
// ended by a key or a click) calls the test's function instead of sounding,
// so a test can look at the screen at that moment. Other effects go on to
// the sound services installed before, which come back at its end.
#pragma once

#include "platform/settings.h"
#include "platform/sound.h"

namespace zrtest {

class InterfaceClicks {
  public:
    explicit InterfaceClicks(void (*heard)())
        : saved_(InstalledSoundServices()), savedSetting_(gInterfaceClick) {
        Heard() = heard;
        Saved() = saved_;
        SoundServices clicks = saved_;
        clicks.soundEffectsOn = [] { return true; };
        clicks.playSoundEffect = [](int effect) {
            if (effect == kInterfaceClickEffect)
                Heard()();
            else if (Saved().playSoundEffect)
                Saved().playSoundEffect(effect);
        };
        InstallSoundServices(clicks);
        gInterfaceClick = 1;
    }
    ~InterfaceClicks() {
        InstallSoundServices(saved_);
        gInterfaceClick = savedSetting_;
    }
    InterfaceClicks(const InterfaceClicks&) = delete;
    InterfaceClicks& operator=(const InterfaceClicks&) = delete;

  private:
    using Heard_ = void (*)();
    static Heard_& Heard() {
        static Heard_ heard = nullptr;
        return heard;
    }
    static SoundServices& Saved() {
        static SoundServices saved;
        return saved;
    }

    SoundServices saved_;
    int16_t savedSetting_;
};

} // namespace zrtest
