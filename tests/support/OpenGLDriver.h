#pragma once
// Stopping SDL video unloads the OpenGL driver, and what the driver keeps
// for the life of the process (more on some machines than on others) would
// then show as leaks of an unknown module that no suppression can name. A test that starts SDL video keeps the
// driver loaded from before its first start.
#include <dlfcn.h>

namespace testsupport {

inline void keepOpenGLDriverLoaded() {
    static const bool loaded = [] {
        dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
        return true;
    }();
    (void)loaded;
}

}  // namespace testsupport
