// The day and month lists by typing: each character typed into either list,
// closed or dropped down, goes to the core's list search, and the entry that
// it chooses is chosen as an arrow key chooses one. The list's own search
// never sees the character, so that it never makes a second choice.
#include <string>
#include <vector>

#include "velmaroc.hpp"

#include "list_search.hpp"

namespace {

TypedList *typed_list_of(HWND list)
{
    for (TypedList &typed : window_state.typed_lists)
        if (typed.list == list)
            return &typed;
    return nullptr;
}

// The entries of the list, in its order.
std::vector<std::string> entries_of(const TypedList &typed)
{
    std::vector<std::string> entries;
    const LRESULT count = CallWindowProcA(typed.original, typed.list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = CallWindowProcA(typed.original, typed.list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::string text(length > 0 ? static_cast<size_t>(length) + 1 : 1, '\0');
        if (length > 0)
            CallWindowProcA(typed.original, typed.list, CB_GETLBTEXT, static_cast<WPARAM>(i),
                            reinterpret_cast<LPARAM>(text.data()));
        text.resize(length > 0 ? static_cast<size_t>(length) : 0);
        entries.push_back(std::move(text));
    }
    return entries;
}

// Chooses the entry `index` of the `count` as an arrow key does, so that the
// list notifies its parent (CBN_SELCHANGE and the rest) and redraws as it
// does for the arrows, closed or dropped down: the neighbour of the entry is
// selected quietly, and Down (or Up, onto the first entry) moves onto it.
void choose_as_arrow(const TypedList &typed, int index, int count)
{
    int from = index - 1;
    UINT key = VK_DOWN;
    if (index == 0 && count > 1) {
        from = 1;
        key = VK_UP;
    }
    CallWindowProcA(typed.original, typed.list, CB_SETCURSEL, static_cast<WPARAM>(from), 0);
    const UINT scan = MapVirtualKeyA(key, MAPVK_VK_TO_VSC);
    const LPARAM key_data = 1 | static_cast<LPARAM>(scan) << 16 | LPARAM{1} << 24;  // one press of an extended key
    CallWindowProcA(typed.original, typed.list, WM_KEYDOWN, key, key_data);
}

// Answers a character typed into the list.
void on_typed_character(TypedList &typed, char key)
{
    const DWORD now = static_cast<DWORD>(GetMessageTime());
    const unsigned pause = typed.search.typed.empty() ? list_search_pause_ms + 1 : now - typed.last_key;
    typed.last_key = now;
    const std::vector<std::string> entries = entries_of(typed);
    const int current = static_cast<int>(CallWindowProcA(typed.original, typed.list, CB_GETCURSEL, 0, 0));
    const int chosen = list_search_choice(entries, typed.search, key, pause, current);
    if (chosen != current && chosen >= 0)
        choose_as_arrow(typed, chosen, static_cast<int>(entries.size()));
}

// True for a character that the search takes: any but the control
// characters (Enter, Escape, Backspace, Tab and Ctrl with a letter), which go
// to the list as before.
bool is_searched_character(WPARAM character)
{
    return character >= 0x20 && character != 0x7F && character <= 0xFF;
}

// True for a key that moves the choice by itself: an arrow, Page Up or
// Down, Home or End.
bool is_moving_key(WPARAM key)
{
    return key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT || key == VK_PRIOR ||
           key == VK_NEXT || key == VK_HOME || key == VK_END;
}

LRESULT CALLBACK typed_list_proc(HWND list, UINT message, WPARAM wparam, LPARAM lparam)
{
    TypedList *typed = typed_list_of(list);
    if (typed == nullptr)
        return DefWindowProcA(list, message, wparam, lparam);
    if (message == WM_CHAR && is_searched_character(wparam)) {
        on_typed_character(*typed, static_cast<char>(wparam));
        return 0;
    }
    // A search ends when the list loses the focus or a key moves the choice:
    // the next character starts a new one, however soon it comes.
    if (message == WM_KILLFOCUS || (message == WM_KEYDOWN && is_moving_key(wparam)))
        typed->search = ListSearch{};
    return CallWindowProcA(typed->original, list, message, wparam, lparam);
}

} // namespace

void attach_list_search(HWND list)
{
    for (TypedList &typed : window_state.typed_lists) {
        if (typed.list != nullptr)
            continue;
        typed.list = list;
        typed.original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(typed_list_proc)));
        return;
    }
}
