#pragma once
// Keeps what strangers can make the host write into its log to a few lines a
// second. Anyone can send connectionless datagrams to an open port, and one
// log line for each would let a flood fill the disk; past the limit the lines
// are counted instead, and the count is written once their second is over.
#include <cstdint>

class LogRateLimit {
public:
    static constexpr int LINES_PER_SECOND = 5;

    // Whether one more line may be written at time now (seconds). A refused
    // line is counted as left out.
    bool admit(double now);
    // The lines left out since the last call that returned any, once the
    // second they fell in is over; 0 otherwise.
    std::uint32_t takeLeftOut(double now);

private:
    // Far enough back that the first line opens a second of its own.
    double secondStart = -1.0e9;
    int admitted = 0;
    std::uint32_t leftOut = 0;
};
