/*
 * Turns the datagrams of one peer into whole messages in order, and tracks what was sent to it
 * until it is acknowledged. A received chunk enters through newIncoming, waits sorted in
 * inQarrived until the gap before it closes, moves to inQcontiguous, and leaves as part of a
 * message in the host's inQready. sequenceIn marks how far this has come and is the base for the
 * window check and for the search for gaps. In the other direction outQunacked keeps sent packets
 * for resending until processAcks deletes them.
 */
#include "Node.h"

#include <algorithm>
#include <cstdlib>

#include "JovNetwork.h"
#include "NetConnection.h"
#include "NetHost.h"
#include "Packet.h"

namespace {

Packet* packetAt(BasicLink* link) { return static_cast<Packet*>(link); }

// The first live entry from link on, in the direction given.
BasicLink* live(BasicLink* link, bool forward = true) {
    while (link != nullptr && !link->isLive()) link = forward ? link->next : link->prev;
    return link;
}

}  // namespace

// The id is built from 32 single random bits, since std::rand may yield as few as 15 bits a call,
// and is drawn again if it equals the connectionless marker.
Node::Node(NetHost* host) : lastInTime(JovNetwork::getTime()), host(host) {
    do {
        nodeUID = 0;
        for (int bit = 0; bit < 32; ++bit) nodeUID = nodeUID << 1 | static_cast<std::uint32_t>(std::rand() % 2);
    } while (nodeUID == CONNECTIONLESS_MARKER);
}

Node::~Node() = default;

// Counts in unsigned arithmetic, where the wrap is well defined: after -1 (0xFFFFFFFF) comes 0,
// which is replaced by 1.
std::int32_t Node::nextSequence(std::int32_t s) {
    std::uint32_t next = static_cast<std::uint32_t>(s) + 1u;
    if (next == 0) next = 1;
    return static_cast<std::int32_t>(next);
}

// The unsigned difference read as signed gives the shorter way round: from 5 to 8 is 3, from 8 to
// 5 is -3. Across the wrap the skipped 0 still counts, so from -1 to 1 is 2.
std::int32_t Node::sequenceDistance(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a));
}

void Node::addUnacked(Packet* packet) {
    outQunacked.addTail(packet);
    ++unackedCount;
}

void Node::processAcks() {
    const double now = JovNetwork::getTime();
    double best = 1000000.0;
    // Packets lie in sending order, so the covered ones are at the head and the first uncovered
    // one ends the loop. Head is read anew each time, which relies on delete also unlinking the
    // packet.
    while (outQunacked.head != nullptr && sequenceDistance(packetAt(outQunacked.head)->sequence, sequenceAcked) >= 0) {
        Packet* const head = packetAt(outQunacked.head);
        best = std::min(best, now - head->timeStamp);
        delete head;
        --unackedCount;
    }
    // The shortest wait comes from the most recently stamped packet covered and moves ping by a
    // tenth: 0.25 with a best of 0.05 becomes 0.23. If nothing was covered, ping stays.
    if (best < 1000000.0) {
        ping = 0.9 * ping + 0.1 * best;
    }
}

Packet* Node::findUnacked(std::int32_t sequence) const {
    for (BasicLink* link = live(outQunacked.head); link != nullptr; link = live(link->next)) {
        if (packetAt(link)->sequence == sequence) return packetAt(link);
    }
    return nullptr;
}

std::int32_t Node::getResendRequest() {
    if (live(inQarrived.head) == nullptr) {
        return 0;
    }
    // Nonzero when numbers are missing directly after sequenceIn; with sequenceIn 5 and 8 waiting
    // it is 6.
    const std::int32_t first =
        sequenceDistance(sequenceIn, packetAt(live(inQarrived.head))->sequence) > 1 ? nextSequence(sequenceIn) : 0;
    const double now = JovNetwork::getTime();
    if (first != 0 && (first != lowestRequested || now - lowestRequestTime > 1.1 * ping)) {
        lowestRequested = first;
        lowestRequestTime = now;
        lastResendRequest = first;
        return first;
    }
    // Gaps are walked a range at a time, so a wide gap costs one step.
    std::int32_t firstMissing = 0;
    // With sequenceIn 5 and 8, 9 and 12 waiting, successive calls ask for 6, 7, 10 and 11. A
    // repeat of 6 may cut in once 1.1 pings have passed since it was last asked for that way.
    std::int32_t expected = nextSequence(sequenceIn);
    for (BasicLink* link = live(inQarrived.head); link != nullptr; link = live(link->next)) {
        const std::int32_t sequence = packetAt(link)->sequence;
        if (sequenceDistance(expected, sequence) > 0) {
            if (firstMissing == 0) firstMissing = expected;
            // The lowest missing number above the last request, inside this gap.
            std::int32_t candidate = expected;
            if (lastResendRequest != 0 && sequenceDistance(expected, lastResendRequest) >= 0) {
                candidate = nextSequence(lastResendRequest);
            }
            if (sequenceDistance(candidate, sequence) > 0 &&
                (lastResendRequest == 0 || sequenceDistance(lastResendRequest, candidate) > 0)) {
                lastResendRequest = candidate;
                return candidate;
            }
        }
        expected = nextSequence(sequence);
    }
    // No gap lies above the last request, so the cycle starts again at the lowest missing number.
    lastResendRequest = firstMissing;
    return firstMissing;
}

Node::Filed Node::newIncoming(Packet* packet) {
    const std::int32_t ahead = sequenceDistance(sequenceIn, packet->sequence);
    if (ahead <= 0) {
        delete packet;
        return Filed::OK;
    }
    if (ahead > WINDOW) {
        delete packet;
        return Filed::BROKEN;
    }
    insertArrived(packet);
    return updateIncoming();
}

void Node::insertArrived(Packet* packet) {
    // The search runs back from the tail, so a chunk that arrives in order is placed at once. It
    // stops at the last entry that is not later than the new one, which is also where a duplicate
    // would show.
    BasicLink* after = inQarrived.tail;
    while (after != nullptr && sequenceDistance(packetAt(after)->sequence, packet->sequence) < 0) after = after->prev;
    if (after != nullptr && packetAt(after)->sequence == packet->sequence) {
        delete packet;
        return;
    }
    if (after != inQarrived.tail && host != nullptr && host->connection != nullptr) {
        ++host->connection->getStats()->outOfOrder;
    }
    if (after == nullptr) {
        inQarrived.addHead(packet);
    } else {
        inQarrived.insertAfter(packet, after);
    }
}

void Node::updateContiguous() {
    while (inQarrived.head != nullptr && packetAt(inQarrived.head)->sequence == nextSequence(sequenceIn)) {
        Packet* const head = packetAt(inQarrived.head);
        inQarrived.remove(head);
        inQcontiguous.addTail(head);
        sequenceIn = head->sequence;
        // The time advances only when the sequence does; chunks waiting behind a gap do not
        // refresh it.
        lastInTime = JovNetwork::getTime();
    }
}

// Must run before deliverMessages, whose 32-bit total and allocation depend on the message being
// within the bounds. An unfinished message is measured too, so it cannot grow without limit.
Node::Filed Node::checkPendingMessage() const {
    std::int64_t bytes = 0;
    std::int32_t fragments = 0;
    for (BasicLink* link = inQcontiguous.head; link != nullptr; link = link->next) {
        bytes += packetAt(link)->getDataLength();
        ++fragments;
        if (bytes > MAX_MESSAGE || fragments > MAX_FRAGMENTS) return Filed::BROKEN;
        if (!packetAt(link)->bMoreFragments) break;
    }
    return Filed::OK;
}

bool Node::deliverMessages() {
    std::int32_t total = 0;
    BasicLink* last = inQcontiguous.head;
    while (last != nullptr) {
        total += packetAt(last)->getDataLength();
        if (!packetAt(last)->bMoreFragments) break;
        last = last->next;
    }
    if (last == nullptr || host == nullptr) {
        return false;
    }
    Packet* message = packetAt(inQcontiguous.head);
    // A message in one piece is handed over as it is; only several fragments are copied together.
    if (message == last) {
        inQcontiguous.remove(message);
    } else {
        message = new Packet(PACKET_NETWORK, total);
        bool done = false;
        while (!done) {
            Packet* const chunk = packetAt(inQcontiguous.head);
            done = chunk == last;
            // The first append also copies the source fields and puts the new packet into writing
            // mode, which rewindToRead requires.
            chunk->appendTo(message);
            delete chunk;
        }
        message->rewindToRead();
    }
    message->sourceNode = this;
    host->inQready.addTail(message);
    return true;
}

Node::Filed Node::updateIncoming() {
    updateContiguous();
    // One chunk can close a gap and complete several messages, so delivery repeats, with the
    // bounds checked before each one.
    while (true) {
        if (checkPendingMessage() == Filed::BROKEN) return Filed::BROKEN;
        if (!deliverMessages()) return Filed::OK;
    }
}
