#pragma once
// The traffic of one connection over one second: the bucket that the
// connection, the host, the peer nodes and the replication role count into.
#include <cstdint>

#include "JovBase.h"

class NetStats : public JovBase {
public:
    static constexpr int COMMAND_COUNT = 16;

    // Selects one total or command counter, for graphs and overlays.
    enum Counter : std::int32_t {
        PACKETS_OUT,
        PACKETS_IN,
        BYTES_OUT,
        BYTES_IN,
        PAYLOAD_BYTES_OUT,
        PAYLOAD_BYTES_IN,
        RESEND_REQUESTS,
        RESENDS,
        PACKETS_LOST,
        OUT_OF_ORDER,
        // COMMAND_FIRST + n is the count of replication command n.
        COMMAND_FIRST,
        COUNTER_MAX = COMMAND_FIRST + COMMAND_COUNT
    };

    explicit NetStats(double startTime);

    // Adds the other bucket's counts; the times stay.
    void add(const NetStats& other);
    // Adding a child stays as JovBase has it.
    using JovBase::add;
    // The selected counter; 0 for a selector outside the range.
    std::uint32_t get(std::int32_t counter) const;

    std::uint32_t packetsOut = 0;
    std::uint32_t packetsIn = 0;
    std::uint32_t bytesOut = 0;
    std::uint32_t bytesIn = 0;
    std::uint32_t payloadBytesOut = 0;
    std::uint32_t payloadBytesIn = 0;
    std::uint32_t resendRequests = 0;
    std::uint32_t resends = 0;
    std::uint32_t packetsLost = 0;
    std::uint32_t outOfOrder = 0;
    double startTime;
    double endTime;
    double duration = 1.0;
    std::uint32_t commandCounts[COMMAND_COUNT] = {};
};
