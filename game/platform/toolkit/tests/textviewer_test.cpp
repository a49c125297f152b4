#include "platform/toolkit/tests/screenfixture.h"
#include "platform/toolkit/textviewer.h"

#include <vector>

namespace {

// The lines the viewer draws, caught through the text hook.
std::vector<std::string> gLines;
void CatchLine(const GfxPane*, int32_t, int32_t, const uint8_t*, const char* text) {
    gLines.emplace_back(text ? text : "");
}

class TextViewer : public zrtest::ScreenFixture {
  protected:
    void SetUp() override {
        Start("");
        gLines.clear();
        SetTextHook(CatchLine);
    }
    // Shows the text from `start` in a rectangle `width` pixels wide.
    int32_t Show(const std::string& text, int width, int32_t start = 0, int height = 400) {
        dir_.Write("text/page.txt", text);
        gLines.clear();
        return ShowTextFile("text/page.txt", 10, 10, int16_t(10 + width - 1), int16_t(10 + height),
                            0, start);
    }
};

} // namespace

TEST_F(TextViewer, SeparatorsStarsUnderscoresAndDots) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"One*Two", {"One", "Two"}},
        {"One  \r\n  Two", {"One Two"}},
        {"  Lead", {"Lead"}},
        {"One_Two", {"One Two"}},
        {"Word..", {"Word. "}},
        {"A**B", {"A", "", "B"}},
        // A separator after a byte shown as a space shows no second space.
        {"Word.. Next", {"Word. Next"}},
        {"One_ \r\nTwo", {"One Two"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(c.text, 300), kTextEnded) << c.text;
        EXPECT_EQ(gLines, c.lines) << c.text;
    }
}

TEST_F(TextViewer, AStarBreaksTheLineOnAPaneWiderThan999) {
    EXPECT_EQ(Show("One*Two", 1500), kTextEnded);
    EXPECT_EQ(gLines, (std::vector<std::string>{"One", "Two"}));
}

TEST_F(TextViewer, AWordThatCrossesTheEdgeBeginsTheNextLine) {
    const int width = TextWidth("Alpha One") + 2;
    Show("Alpha One_Two", width);
    EXPECT_EQ(gLines, (std::vector<std::string>{"Alpha ", "One Two"}));
    // A single word wider than the pane stays on its line.
    Show("Enormousword", TextWidth("Enor"));
    ASSERT_FALSE(gLines.empty());
    EXPECT_EQ(gLines[0].substr(0, 4), "Enor");
}

TEST_F(TextViewer, MissingOrEmptyFilesCannotBeShown) {
    EXPECT_EQ(ShowTextFile("text/none.txt", 0, 0, 100, 100, 0, 0), -1);
    EXPECT_EQ(Show("", 300), -1);
}

TEST_F(TextViewer, ALongTextPagesPast65535Bytes) {
    std::string text;
    while (text.size() < 70 * 1024)
        text += "word" + std::to_string(text.size() % 997) + " ";
    int32_t offset = 0, last = 0;
    int pages = 0;
    while (offset != kTextEnded && pages < 10000) {
        last = offset;
        offset = Show(text, 600, offset, 440);
        ASSERT_GT(offset, last);
        ++pages;
    }
    EXPECT_EQ(offset, kTextEnded);
    EXPECT_GT(last, 65535);
    EXPECT_FALSE(gLines.empty());
}

TEST_F(TextViewer, ALineOfCharactersWithoutWidthStaysInItsBuffer) {
    // Bytes that draw nothing never reach the right edge: the line buffer
    // ends the line instead.
    const std::string text(7000, '\x81');
    const int32_t next = Show(text, 300, 0, 20);
    ASSERT_FALSE(gLines.empty());
    EXPECT_EQ(gLines[0].size(), std::size_t(kTextLineSize - 1));
    EXPECT_EQ(next, kTextLineSize - 1);
}
