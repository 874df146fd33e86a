#pragma once
// The engine the network fuzz targets run on: bare, without a log (millions
// of dropped datagrams and messages would each write a line), with the class
// array built (class ids are positions in it) and the network object.
#include "Jov.h"
#include "JovNetwork.h"
#include "Logger.h"
#include "RuntimeClassManager.h"
#include "TickSource.h"
#include "TimeKeeper.h"

// The engine clock of a fuzz run: it moves only when the target moves it.
class FuzzClock : public TickSource {
public:
    std::uint32_t getTicksMs() override { return now; }
    void delayMs(std::uint32_t milliseconds) override { now += milliseconds; }
    std::uint32_t now = 1000;
};

// With a clock, the engine's time keeper runs on it.
inline Jov* startNetworkEngine(FuzzClock* clock = nullptr) {
    Jov* const jov = new Jov(Jov::Bare{});
    delete jov->logger;
    jov->logger = nullptr;
    RuntimeClassManager::getInstance()->buildClassArray();
    jov->network = new JovNetwork;
    if (clock != nullptr) jov->timeKeeper = new TimeKeeper(clock);
    return jov;
}
