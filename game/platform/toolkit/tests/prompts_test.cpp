/*
 * Drives the line editors and number prompts with scripted keys and checks what each returns, what
 * it leaves in the caller's buffer or flag, and in some tests what reaches the log. A test with a
 * table starts a fresh screen for each case, runs its calls and tears the screen down, so no
 * unread key carries into the next case. The fixture's own TearDown then runs once more after the
 * last case. A script must hold an Enter or Esc for every prompt that runs on it.
 */
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/tests/screenfixture.h"

#include <sstream>

namespace {

using Prompts = zrtest::ScreenFixture;

} // namespace

// The two prompts fit a number to 16 bits differently. PromptNumber keeps the low bits as a signed
// value, so 70000 gives 70000 - 65536 = 4464; PromptUnsigned clamps to 0..65535, so 70000 gives
// 65535 and -5 gives 0. Leading spaces are skipped and letters after the digits are ignored.
// Escape gives -9999 from PromptNumber but 0 from PromptUnsigned, the same as an empty line.
TEST_F(Prompts, NumbersTypedEnterAndEscape) {
    struct Case {
        const char* typed; // then Enter, unless it ends with Esc
        bool escape;
        int32_t number;        // PromptNumber
        int32_t unsignedValue; // PromptUnsigned
    } cases[] = {
        {"70000", false, 4464, 65535},
        {"-5", false, -5, 0},
        {"", false, 0, 0},
        {"12", true, -9999, 0},
        {"  42xyz", false, 42, 42},
        {"4{2", false, 42, 42}, // "{" is never typed
    };
    for (const Case& c : cases) {
        const std::string script = Keys(c.typed) + (c.escape ? "key Esc\n" : "key Enter\n");
        // Both prompts run on one screen and each uses up its keys through Enter or Esc, so the
        // script holds them twice.
        Start(script + script);
        EXPECT_EQ(PromptNumber(3, "Number?"), c.number) << c.typed;
        EXPECT_EQ(PromptUnsigned(3, "Number?"), c.unsignedValue) << c.typed;
        TearDown();
    }
}

// The line starts with the old value and typed keys go after it: 2 and "5" make 25. EditByteValue
// clamps, so 300 gives 255 and -1 gives 0. EditUnsignedValue cuts to 16 bits where PromptUnsigned
// clamps. Escape gives 0, not the start value, so only the flag tells it from an entered 0.
TEST_F(Prompts, ValueEditorsStartFromTheValueAndClampOrCut) {
    struct Case {
        const char* script;
        int which; // 0 unsigned, 1 signed, 2 byte
        int32_t start;
        int32_t result;
        bool cancelled; // what the editors tell their caller
    } cases[] = {
        {"key Backspace\nkey 3\nkey 0\nkey 0\nkey Enter\n", 2, 7, 255, false},
        {"key Backspace\nkey -\nkey 1\nkey Enter\n", 2, 7, 0, false},
        {"key 5\nkey Enter\n", 2, 2, 25, false},
        {"key Esc\n", 0, 1234, 0, true},
        {"key 0\nkey 0\nkey Enter\n", 0, 700, 4464, false}, // 70000 cut to 16 bits
        {"key 1\nkey Enter\n", 1, -3, -31, false},
        {"key Enter\n", 1, -32768, -32768, false},
        {"key 4\nkey Esc\n", 1, 12, 0, true},
        {"key 9\nkey Esc\n", 2, 40, 0, true},
    };
    for (const Case& c : cases) {
        Start(c.script);
        int32_t got = 0;
        // Set to the opposite of the expected answer, so an editor that never writes the flag
        // fails the check.
        bool cancelled = !c.cancelled;
        if (c.which == 0)
            got = EditUnsignedValue(3, "Value:", uint16_t(c.start), &cancelled);
        else if (c.which == 1)
            got = EditSignedValue(3, "Value:", int16_t(c.start), &cancelled);
        else
            got = EditByteValue(3, "Value:", uint8_t(c.start), &cancelled);
        EXPECT_EQ(got, c.result) << c.script;
        EXPECT_EQ(cancelled, c.cancelled) << c.script;
        TearDown();
    }
}

// With a limit of 500 the first edit keeps 119 of the 130 letters and drops the others before
// Enter. A limit of 3 leaves two characters, so "c" and "d" are dropped. The second edit finds the
// first one's letters in the buffer, and "ab" shows that none of them stay.
TEST_F(Prompts, TheLineHoldsAtMost119CharactersAndLessThanTheLimit) {
    std::string script;
    for (int i = 0; i < 130; ++i)
        script += "key a\n";
    Start(script + "key Enter\n" + "key a\nkey b\nkey c\nkey d\nkey Enter\n");
    char buffer[kPromptBufferSize];
    EditLineAt(3, buffer, 1, 500, 3, 3);
    EXPECT_EQ(std::strlen(buffer), 119u);
    EditLineAt(3, buffer, 1, 3, 3, 3);
    EXPECT_STREQ(buffer, "ab");
}

TEST_F(Prompts, PromptTextTellsEnterFromEscape) {
    Start("key h\nkey i\nkey Enter\nkey h\nkey Esc\n");
    char buffer[kPromptBufferSize];
    EXPECT_EQ(PromptText(3, buffer, "Name >", 1, 30, 3, 3), 1);
    EXPECT_STREQ(buffer, "hi");
    // Escape empties the buffer as well as returning 0: neither the "h" just typed nor the earlier
    // "hi" is left.
    EXPECT_EQ(PromptText(3, buffer, "Name >", 0, 30, 3, 3), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_NE(Log().find("Name > hi"), std::string::npos);
}

// The masked line takes what the plain line takes, up to the limit, and the
// screen shows only asterisks.
TEST_F(Prompts, TheMaskedLineKeepsTheTextAndShowsAsterisks) {
    struct Case {
        const char* script;
        bool entered;
        const char* text;
        const char* shown; // the last line printed
    } cases[] = {
        {"key s\nkey e\nkey C\nkey Enter\n", true, "seC", "***"},
        {"key a\nkey b\nkey Backspace\nkey c\nkey Enter\n", true, "ac", "**"},
        {"key a\nkey b\nkey Esc\n", false, "", "**"},
        {"key 1\nkey 2\nkey 3\nkey 4\nkey 5\nkey 6\nkey 7\nkey 8\nkey 9\nkey 0\nkey Enter\n", true,
         "123456789", "*********"},
        {"key {\nkey z\nkey Enter\n", true, "z", "*"}, // "{" is never typed
    };
    for (const Case& c : cases) {
        Start(c.script);
        // Old text in the buffer must not survive, not even when Escape ends the edit.
        char buffer[kPromptBufferSize] = "old";
        EXPECT_EQ(EditMaskedLineAt(3, buffer, 1, 10, 3, 3), c.entered) << c.script;
        EXPECT_STREQ(buffer, c.text) << c.script;
        std::istringstream log(Log());
        std::string line, lastText;
        while (std::getline(log, line)) {
            if (line.rfind("text ", 0) != 0) continue;
            lastText = line;
            // An empty string is found in every line, so the Escape case has to skip this search.
            if (c.text[0]) {
                EXPECT_EQ(line.find(c.text), std::string::npos) << line;
            }
        }
        // The printed text is what follows the last space of the log line. After Escape this is
        // still "**", although the buffer is empty.
        EXPECT_EQ(lastText.substr(lastText.rfind(' ') + 1), c.shown) << c.script;
        TearDown();
    }
}

// Keys typed faster than the line editor reads them all arrive before one
// serve of the queue; every prompt keeps every one of them, in order.
TEST_F(Prompts, EveryPromptKeepsEveryKeyTypedAtMachineSpeed) {
    struct Case {
        const char* name;
        const char* typed;
        const char* stored; // the line, or the number as text
        // A plain function pointer, so the lambdas can capture nothing and each makes its own
        // buffer. The numbers typed fit their prompt's range, so neither clamping nor cutting can
        // hide a lost digit.
        std::string (*run)();
    } cases[] = {
        {"EditLineAt", "H7 Generated", "H7 Generated",
         [] {
             char b[kPromptBufferSize] = "";
             return std::string(EditLineAt(3, b, 1, 40, 3, 3));
         }},
        {"EditLine", "Ardennes 1944", "Ardennes 1944",
         [] {
             char b[kPromptBufferSize] = "";
             return std::string(EditLine(3, b, 1, 40));
         }},
        {"EditMaskedLineAt", "s3cRet pass", "s3cRet pass",
         [] {
             char b[kPromptBufferSize] = "";
             EditMaskedLineAt(3, b, 1, 40, 3, 3);
             return std::string(b);
         }},
        {"PromptText", "Kursk South", "Kursk South",
         [] {
             char b[kPromptBufferSize] = "";
             PromptText(3, b, "Name >", 1, 40, 3, 3);
             return std::string(b);
         }},
        {"PromptNumber", "12345", "12345", [] { return std::to_string(PromptNumber(3, "N:")); }},
        {"PromptLong", "987654", "987654",
         [] {
             int32_t v = 0;
             PromptLong(3, "N:", 6, &v);
             return std::to_string(v);
         }},
        {"PromptUnsigned", "54321", "54321",
         [] { return std::to_string(PromptUnsigned(3, "N:")); }},
        {"EditUnsignedValue", "4321", "4321",
         [] { return std::to_string(EditUnsignedValue(3, "V:", 0, nullptr)); }},
        {"EditSignedValue", "321", "321",
         [] { return std::to_string(EditSignedValue(3, "V:", 0, nullptr)); }},
        {"EditByteValue", "123", "123",
         [] { return std::to_string(EditByteValue(3, "V:", 0, nullptr)); }},
    };
    for (const Case& c : cases) {
        // One "type" command carries the whole text, unlike Keys, which writes a command for each
        // character.
        Start(std::string("type ") + c.typed + "\nkey Enter\n");
        EXPECT_EQ(c.run(), c.stored) << c.name;
        TearDown();
    }
}
