/*
 * Builds the shared call counter on first use and returns it by reference.
 */
#include "shared/ui/scanner/my_keyboard_listener.h"

MyKeyboardListener &MyKeyboardListener::getDefaultKeyboardListener()
{
    static MyKeyboardListener instance;
    return instance;
}
