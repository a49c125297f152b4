// What the editors' tests share: the fixture battle driven by a script, and
// script lines for answers typed into the prompts.
#pragma once

#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "orders/tests/ordermapscreen.h"

#include <filesystem>
#include <string>

namespace zrtest {

// A pointer move: it waits for the next frame, so the key after it reaches
// the prompt or menu drawn after the last answer instead of being dropped
// while they are drawn.
inline const char* const kPace = "move 300 200\n";

// `text` typed into an empty prompt and Enter.
inline std::string Answer(const std::string& text) {
    std::string s;
    for (char c : text)
        s += c == ' ' ? std::string("key Space\n") : "key " + std::string(1, c) + "\n";
    return s + "key Enter\n" + kPace;
}

// The value a value editor shows erased, `text` typed and Enter.
inline std::string Typed(const std::string& text) {
    std::string s;
    for (int k = 0; k < 6; ++k)
        s += "key Backspace\n";
    return s + Answer(text);
}

inline std::string Times(int n, const std::string& line) {
    std::string s;
    for (int k = 0; k < n; ++k)
        s += line;
    return s;
}

// How often `text` stands in the log, the layout check's lines (which name
// the texts they find at fault) aside.
inline int Count(const std::string& log, const std::string& text) {
    int n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
        const auto line = log.rfind('\n', at);
        if (log.compare(line == std::string::npos ? 0 : line + 1, 7, "layout ") != 0) ++n;
    }
    return n;
}

// The frame a script's "shot" wrote, compared with the editors' golden
// picture of that name.
inline void ExpectShotMatchesGolden(const std::filesystem::path& shot, const char* golden) {
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value()) << shot;
    ExpectGoldenPicture(*image, SourceDir() / "game/shell/tests/golden" / golden);
}

} // namespace zrtest
