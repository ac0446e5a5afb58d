// Trying again what another program can hold for a moment (the clipboard,
// which clipboard managers and remote-desktop sessions open briefly): the
// rule of the tries, apart from the call tried, so that each case is tested
// on any platform.
#pragma once

// The clipboard is tried this many times, with this pause between two
// tries: five pauses, within half a second in all.
constexpr int clipboard_tries = 6;
constexpr int clipboard_pause_ms = 80;
static_assert((clipboard_tries - 1) * clipboard_pause_ms <= 500, "the tries end within half a second");

// Calls `attempt` until it returns true, at most `tries` times, and
// `pause` between two calls (never before the first or after the last).
// Returns true when a call succeeded.
template <typename Attempt, typename Pause>
bool attempt_with_pauses(int tries, Attempt attempt, Pause pause)
{
    for (int tried = 1; tried <= tries; ++tried) {
        if (attempt())
            return true;
        if (tried < tries)
            pause();
    }
    return false;
}
