// Which input may choose the sex: the one rule of the form's keyboard use
// that needs no window, so that each case is tested on any platform.
#pragma once

// The user's input that the window is handling when a sex button notifies
// a click.
enum class FormInput {
    other,          // none of the user's: a click sent by a program (BM_CLICK)
    mouse,          // a mouse button
    space,          // the space bar on the focused button
    arrow,          // an arrow key, moving from one button of the pair to the other
    tab,            // Tab, moving the focus into the pair
    back_tab,       // Shift+Tab, moving the focus into the pair
    focus_restore,  // the window giving the focus back when it is activated again
};

enum class Sex { none, male, female };

// The sex checked after `button` notifies a click during `input`, when
// `checked` was checked before. Windows notifies a click when an unchecked
// radio button merely gains the focus from the keyboard; such a click
// chooses nothing, so that a user who tabs past the pair is still asked.
Sex sex_after_click(FormInput input, Sex button, Sex checked);
