/*
 * Sums traffic buckets and reads single counters by number, both through one table of member
 * pointers whose order must match the Counter enum.
 */
#include "NetStats.h"

namespace {

// The ten totals in their order, so that adding and selecting walk one list.
std::uint32_t NetStats::*const TOTALS[NetStats::COMMAND_FIRST] = {
    &NetStats::packetsOut,      &NetStats::packetsIn,      &NetStats::bytesOut,       &NetStats::bytesIn,
    &NetStats::payloadBytesOut, &NetStats::payloadBytesIn, &NetStats::resendRequests, &NetStats::resends,
    &NetStats::packetsLost,     &NetStats::outOfOrder,
};

}  // namespace

NetStats::NetStats(double startTime) : startTime(startTime), endTime(startTime + 1.0) {}

void NetStats::add(const NetStats& other) {
    for (auto total : TOTALS) this->*total += other.*total;
    for (int i = 0; i < COMMAND_COUNT; ++i) commandCounts[i] += other.commandCounts[i];
}

// Selectors 0 to 9 go through the table and 10 to 25 into commandCounts: 12 reads
// commandCounts[2], the COPYOBJ count.
std::uint32_t NetStats::get(std::int32_t counter) const {
    if (counter >= 0 && counter < COMMAND_FIRST) return this->*TOTALS[counter];
    if (counter >= COMMAND_FIRST && counter < COUNTER_MAX) return commandCounts[counter - COMMAND_FIRST];
    return 0;
}
