/*
 * Translates the toolkit's key codes and event state into the virtual-key codes and shift sets
 * that a form's key events carry. Letters, digits, function keys and keypad digits are converted
 * by arithmetic over their ranges. Every other key is looked up in a table, and a key found
 * nowhere maps to 0.
 */
#include "keymap.h"

#include <FL/Enumerations.H>

#include <algorithm>
#include <iterator>
#include <utility>

namespace cadforms {

namespace {

// Several toolkit keys share one code: both Shift, Control and Alt keys, Enter and keypad Enter,
// and the keypad's '.' and ','.
constexpr std::pair<int, WORD> kNamedKeys[] = {
    {FL_BackSpace, VK_BACK},
    {FL_Tab, VK_TAB},
    {FL_Enter, VK_RETURN},
    {FL_KP_Enter, VK_RETURN},
    {FL_Pause, VK_PAUSE},
    {FL_Caps_Lock, VK_CAPITAL},
    {FL_Escape, VK_ESCAPE},
    {' ', VK_SPACE},
    {FL_Page_Up, VK_PRIOR},
    {FL_Page_Down, VK_NEXT},
    {FL_End, VK_END},
    {FL_Home, VK_HOME},
    {FL_Left, VK_LEFT},
    {FL_Up, VK_UP},
    {FL_Right, VK_RIGHT},
    {FL_Down, VK_DOWN},
    {FL_Print, VK_SNAPSHOT},
    {FL_Insert, VK_INSERT},
    {FL_Delete, VK_DELETE},
    {FL_Shift_L, VK_SHIFT},
    {FL_Shift_R, VK_SHIFT},
    {FL_Control_L, VK_CONTROL},
    {FL_Control_R, VK_CONTROL},
    {FL_Alt_L, VK_MENU},
    {FL_Alt_R, VK_MENU},
    {FL_Meta_L, VK_LWIN},
    {FL_Meta_R, VK_RWIN},
    {FL_Menu, VK_APPS},
    {FL_Num_Lock, VK_NUMLOCK},
    {FL_Scroll_Lock, VK_SCROLL},
    {FL_KP + '*', VK_MULTIPLY},
    {FL_KP + '+', VK_ADD},
    {FL_KP + '-', VK_SUBTRACT},
    {FL_KP + '.', VK_DECIMAL},
    {FL_KP + ',', VK_DECIMAL},
    {FL_KP + '/', VK_DIVIDE},
    {';', VK_OEM_1},
    {'=', VK_OEM_PLUS},
    {',', VK_OEM_COMMA},
    {'-', VK_OEM_MINUS},
    {'.', VK_OEM_PERIOD},
    {'/', VK_OEM_2},
    {'`', VK_OEM_3},
    {'[', VK_OEM_4},
    {'\\', VK_OEM_5},
    {']', VK_OEM_6},
    {'\'', VK_OEM_7},
};

}  // namespace

WORD virtualKey(int key) {
    // The toolkit reports letters in lower case, and their codes are the upper-case characters:
    // 'q' becomes 0x51.
    if (key >= 'a' && key <= 'z') return static_cast<WORD>(key - 'a' + 'A');
    if (key >= '0' && key <= '9') return static_cast<WORD>(key);
    // Example: FL_F + 5 becomes VK_F1 + 4, which is F5.
    if (key >= FL_F + 1 && key <= FL_F + 24) return static_cast<WORD>(VK_F1 + key - (FL_F + 1));
    // Keypad digits are told apart from the main row's digits.
    if (key >= FL_KP + '0' && key <= FL_KP + '9') return static_cast<WORD>(VK_NUMPAD0 + key - (FL_KP + '0'));
    const auto* found = std::find_if(std::begin(kNamedKeys), std::end(kNamedKeys),
                                     [key](const std::pair<int, WORD>& named) { return named.first == key; });
    // Keys found nowhere map to 0.
    return found != std::end(kNamedKeys) ? found->second : 0;
}

TShiftState shiftState(int state) {
    TShiftState shift;
    if ((state & FL_SHIFT) != 0) shift << ssShift;
    if ((state & FL_ALT) != 0) shift << ssAlt;
    if ((state & FL_CTRL) != 0) shift << ssCtrl;
    // The toolkit numbers the buttons left 1, middle 2, right 3.
    if ((state & FL_BUTTON1) != 0) shift << ssLeft;
    if ((state & FL_BUTTON3) != 0) shift << ssRight;
    if ((state & FL_BUTTON2) != 0) shift << ssMiddle;
    return shift;
}

}  // namespace cadforms
