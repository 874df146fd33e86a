#pragma once
// The formations' two forms of the one process-wide generator. Every draw
// goes through a named local first: argument evaluation order is not fixed,
// and the formations fix the order of their draws.
#include <cstdlib>

namespace waves {

// The next value taken modulo n.
inline int R(int n) { return std::rand() % n; }
// A fraction in [0, 1).
inline double U() { return (std::rand() & 0xFFFF) / 65536.0; }

}  // namespace waves
