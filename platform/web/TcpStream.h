#pragma once
// One non-blocking TCP connection used as a blocking one: every wait is
// bounded by a time-out (connecting, or time without progress once
// connected: data read, or data the peer takes of what was sent) and ends
// early when the request is cancelled. Failures are errno values: ETIMEDOUT
// for a time-out, ECANCELED for a cancel.
#include <netinet/in.h>

#include <cstddef>
#include <cstdint>

#include "HttpClient.h"

class TcpStream {
public:
    TcpStream(const HttpLimits& limits, const HttpCancel* cancel);
    ~TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    // 0 once connected, else the error.
    int connectTo(const sockaddr_in& address);
    // 0 once every byte is handed to the system, else the error.
    int sendAll(const char* data, std::size_t length);
    // 0 with received > 0 for data, 0 with received == 0 once the peer has
    // closed, else the error.
    int receive(char* buffer, std::size_t size, std::size_t& received);

private:
    int waitFor(short events, std::int32_t stepTimeoutMs);
    // Bytes handed to the system that the peer has not yet taken, or -1.
    int unsentBytes() const;

    HttpLimits limits;
    const HttpCancel* cancel;
    int fd = -1;
};
