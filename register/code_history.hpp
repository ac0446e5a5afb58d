// Code history: the days on which each cadastral code was in use, and why a
// code was not in use on a day. The form ("CALCOLA") and the check window
// ask here alone, so that they never disagree about a code on a day.
#pragma once

#include <string>
#include <vector>

#include "cadastral_code.hpp"

// One stretch of days on which a code was in use without a break.
struct CodeSpan {
    int first_day;  // the first day, as YYYYMMDD; 0 when no list gives it
    int last_day;   // the last day, as YYYYMMDD; 99991231 while in use
    bool annexed = false;          // first_day is the day the territory became Italian (the first line's mark)
    CadastralCode ceded_to{};      // the state that the territory passed to after last_day (the last line's mark)
    std::string ceded_state = {};  // ceded_to: the state's name as a sentence says it
};

// Whether a code was in use on a day.
enum class CodeUse {
    in_use,   // a span holds the day
    not_yet,  // the day comes before the code's first span
    ceased,   // the day comes after a span, and no later span holds it
    unknown,  // no list gives the code's days: the caller cannot tell
};

// What code_in_use_on answers. The fields that do not belong to `use` are 0,
// false or empty.
struct CodeUseOnDay {
    CodeUse use;
    int first_day;   // in_use: the span's first day; not_yet: the first span's first day
    int last_day;    // in_use: the span's last day; ceased: the last day of the latest span before the day
    int next_day;    // ceased: the first day of a later span (the code was restored), or 0 when none follows
    bool has_successor;       // ceased after its last span: the successor is known
    CadastralCode successor;  // has_successor: the municipality that the place belongs to from the next day
    std::vector<CadastralCode> merged;  // not_yet: the codes that ceased into it on the day before its first
                                        // day, by code (a merger); empty for a split or a new state
    bool before_annexation = false;  // in_use: the day comes before first_day, the day the territory became
                                     // Italian; the code is that of people born there before it
    CadastralCode ceded_to{};        // ceased after its last span because the territory passed to this state
    std::string ceded_state = {};    // ceded_to: the state's name as a sentence says it ("Jugoslavia")
};

// Whether `code` was in use on the day `yyyymmdd` (YYYYMMDD), and if not,
// why. The days come from the code register (comuni-codici.txt), whose spans
// of one code that touch or overlap are one span, whatever their names and
// provinces: a change of name or province does not end a code, and a gap
// is a gap. The successor, and the end where the code register does not
// hold the code, come from the ceased codes of the dated register
// (comuni-periodi.txt): a successor belongs to the end of the last span. A
// code that neither register holds is unknown. A merger's parts are the
// ceased codes whose successor is `code` and whose last day is the day
// before its first. A code whose first line is marked as annexed was in
// use before its first day too (before_annexation): its municipality
// existed abroad, and people born there have that code. A code whose last
// line is marked as ceded has, after its last day, no successor but the
// state that its territory passed to (ceded_to). Without the marks the
// answers are those of the days alone. Any letter, number and day may be
// asked.
CodeUseOnDay code_in_use_on(CadastralCode code, int yyyymmdd);

// The spans of `code` by first day, as code_in_use_on reads them; empty for
// a code that neither register holds.
std::vector<CodeSpan> code_spans(CadastralCode code);
