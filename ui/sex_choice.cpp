// Which input may choose the sex.
#include "sex_choice.hpp"

// Keeps the earlier choice when the input only moved the focus, otherwise takes the button's.
Sex sex_after_click(FormInput input, Sex button, Sex checked)
{
    // Without a default label, compilers can warn about an unlisted input.
    switch (input) {
    case FormInput::tab:
    case FormInput::back_tab:
    case FormInput::focus_restore:
        return checked;
    case FormInput::other:
    case FormInput::mouse:
    case FormInput::space:
    case FormInput::arrow:
        break;
    }
    return button;
}
