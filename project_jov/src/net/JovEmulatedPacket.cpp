/*
 * Copies the datagram's bytes, so the sender may reuse its buffer; with length 0, bytes is not
 * read.
 */
#include "JovEmulatedPacket.h"

#include <cstring>

JovEmulatedPacket::JovEmulatedPacket(const NetAddress& from, const NetAddress& to, const void* bytes,
                                     std::uint32_t length)
    : from(from), to(to), data(new std::uint8_t[length > 0 ? length : 1]), length(length) {
    if (length > 0) std::memcpy(data.get(), bytes, length);
}
