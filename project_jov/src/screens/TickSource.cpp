/*
 * Forwards tick reads and sleeps to the platform's global functions; the leading :: keeps the
 * same-named members from calling themselves.
 */
#include "TickSource.h"

#include "Platform.h"

namespace {

class SystemTickSource : public TickSource {
public:
    std::uint32_t getTicksMs() override { return ::getTicksMs(); }
    void delayMs(std::uint32_t milliseconds) override { ::delayMs(milliseconds); }
};

}  // namespace

TickSource& TickSource::system() {
    static SystemTickSource source;
    return source;
}
