#include "DesktopKeyRepeat.h"

#include <SDL.h>
// Last: the X11 headers define names such as None and Bool.
#include <SDL_syswm.h>
#include <X11/XKBlib.h>

bool DesktopKeyRepeat::sendPressesOnly() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr) {
        return false;
    }
    if (info.info.x11.lock_func != nullptr) info.info.x11.lock_func();
    Bool supported = False;
    const Bool set = XkbSetDetectableAutoRepeat(info.info.x11.display, True, &supported);
    if (info.info.x11.unlock_func != nullptr) info.info.x11.unlock_func();
    return set == True && supported == True;
}
