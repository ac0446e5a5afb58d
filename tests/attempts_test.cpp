// Tests of the tries for what another program holds for a moment: the
// clipboard's seam, where its opening is made to fail.
#include <gtest/gtest.h>

#include <string>

#include "attempts.hpp"

namespace {

// A clipboard that another program holds for the first `refusals` tries,
// and what the tries did with it, as a text: "x" a refused try, "o" the
// try that opened it, "." a pause.
struct HeldClipboard {
    int refusals;
    std::string log;

    bool open()
    {
        const bool opened = refusals-- <= 0;
        log += opened ? 'o' : 'x';
        return opened;
    }
};

TEST(attempts_test, tries_the_clipboard_again_while_another_program_holds_it)
{
    const struct { int refusals; bool copied; const char *log; } cases[] = {
        {0, true, "o"},
        {1, true, "x.o"},
        {clipboard_tries - 1, true, "x.x.x.x.x.o"},
        {clipboard_tries, false, "x.x.x.x.x.x"},       // given up: the user is told
        {100, false, "x.x.x.x.x.x"},                    // and no more tries than that
    };
    for (const auto &c : cases) {
        HeldClipboard clipboard{c.refusals, ""};
        const bool copied = attempt_with_pauses(clipboard_tries, [&] { return clipboard.open(); },
                                                [&] { clipboard.log += '.'; });
        EXPECT_EQ(c.copied, copied) << c.refusals;
        EXPECT_EQ(c.log, clipboard.log) << c.refusals;
    }
}

} // namespace
