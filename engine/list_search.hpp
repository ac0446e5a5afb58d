// Type-ahead in a list: the entry that characters typed one after the other
// choose, as a Windows list chooses it, for the form's day and month lists.
#pragma once

#include <cstddef>
#include <span>
#include <string>

// The longest pause between two characters that keeps them one search, in
// milliseconds: the time-out of the Windows list-view control's incremental
// search, which its documentation gives as fixed at one second. After a
// longer pause the next character starts a new search.
constexpr unsigned list_search_pause_ms = 1000;

// The characters of a search kept: more could tell no entry of a list apart.
constexpr size_t list_search_typed_max = 64;

// What a list keeps of the search under way from one character to the next.
struct ListSearch {
    std::string typed;      // the characters of the search, folded, at most list_search_typed_max
    bool repeated = false;  // every character of the search is one and the same
};

// The fold under which typed characters and entries are compared: a letter
// as the capital that name normalisation gives it (case and accents
// ignored), any other byte as itself.
char list_search_fold(char byte);

// True when `entry`, folded, begins with `typed`, characters folded already.
bool list_entry_begins_with(const std::string &entry, const std::string &typed);

// The entry that the character `key`, typed `pause_ms` after the character
// before it, chooses in `entries` while `current` is chosen (-1 for none),
// with `search` the list's search so far, which it updates. The characters
// of one search choose the first entry that begins with them all. Where
// none does and the search is one character typed again and again, each
// repeat steps to the next entry after `current` that begins with it, round
// to the top. A character that no entry fits leaves `current`.
int list_search_choice(std::span<const std::string> entries, ListSearch &search, char key, unsigned pause_ms,
                       int current);
