// The replication role's statistics overlay: a column of text about the
// role, its connection and its nodes, and three traffic graphs.
#include "FontQuad.h"
#include "Jov.h"
#include "NetConnection.h"
#include "NetRole.h"
#include "Node.h"
#include "Renderable.h"
#include "RuntimeClassManager.h"

namespace {

// Draws a column of lines, each a given step below the one before.
class Column {
public:
    // No text is drawn at the starting position itself: line() steps down first, so the first line
    // lands one step below it.
    Column(FontQuad* font, const V3& position) : font(font) {
        anchor.position = position;
        anchor.updateVisuals();
    }
    void line(float step, const JString& text) {
        // The step is taken before drawing, so it is the gap above this line: 20 sets a heading
        // apart, 10 keeps rows together.
        anchor.position.y -= step;
        anchor.updateVisuals();
        font->drawText(&anchor, 0, text);
    }

private:
    FontQuad* font;
    Renderable anchor;
};

}  // namespace

// Does nothing without a connection, since both the totals and the graphs are read from it. The
// column grows downward with the number of nodes and outgoing calls, while the graphs keep fixed
// heights.
void NetRole::drawDebugOverlay(V3 position, FontQuad* font) {
    if ((theJov->debugLevel & 0x200) == 0 || connection == nullptr) {
        return;
    }
    Column column(font, position);
    const NetStats& total = connection->statsTotal;
    column.line(20, format("hostUID: %08x", hostUID));
    column.line(20, "STATS (in/out)");
    column.line(10, format("packets: %8d %8d", static_cast<int>(total.packetsIn), static_cast<int>(total.packetsOut)));
    column.line(10, format("bytes:   %8d %8d", static_cast<int>(total.bytesIn), static_cast<int>(total.bytesOut)));
    column.line(10, format("packetsLost: %d", static_cast<int>(total.packetsLost)));
    column.line(10, format("resendRequests: %d", static_cast<int>(total.resendRequests)));
    column.line(10, format("resends: %d", static_cast<int>(total.resends)));
    column.line(10, format("outOfOrder: %d", static_cast<int>(total.outOfOrder)));
    column.line(20, format("STATE: %d", static_cast<int>(state)));
    column.line(
        20, format("--- %s objectMap (%d) ---", bIsServer ? "SERVER" : "CLIENT", static_cast<int>(objectMap.size())));
    column.line(20, "--- PACKET CONTENTS ---");
    const NetStats* const now = connection->getStats();
    // The names must stay in the order of NetRole::Command, because the loop index serves both as
    // the command code and as the index into commandCounts.
    const char* const commands[] = {"SPAWNOBJ", "SPAWNNAMED", "COPYOBJ", "RPC"};
    // A command code has 2 bits, so just the first 4 of the 16 command counters are shown.
    for (int i = 0; i < 4; ++i)
        column.line(10, format("%s: %d ", commands[i], static_cast<int>(now->commandCounts[i])));
    column.line(10, format("  -- inQsimulated %d", static_cast<int>(connection->inQsimulated.getCount())));
    column.line(20, format("--- %d NODES ---", static_cast<int>(getNodeCount())));
    for (BasicLink* link = nodes.head; link != nullptr; link = link->next) {
        // The list can still hold entries that are no longer live; they are passed over before the
        // cast to Node.
        if (!link->isLive()) continue;
        const Node* const node = static_cast<const Node*>(link);
        column.line(
            10, format("nodeUID: %08x (%s) ping: %.3lf", node->nodeUID, node->address.toString().c_str(), node->ping));
        column.line(10, format("  -- sequenceIn %d", static_cast<int>(node->sequenceIn)));
        column.line(10, format("  -- outQunacked %d", static_cast<int>(node->outQunacked.getCount())));
        column.line(10, format("  -- inQarrived %d", static_cast<int>(node->inQarrived.getCount())));
        column.line(10, format("  -- inQcontiguous %d", static_cast<int>(node->inQcontiguous.getCount())));
    }
    column.line(10, format("  -- inQready %d", static_cast<int>(inQready.getCount())));
    column.line(20, "OUTGOING RPCs");
    const auto& classes = RuntimeClassManager::getInstance()->classArray;
    // Two bounds apply: the call table has RPCCOUNT entries and the class array may be shorter or
    // longer. With 300 classes the loop ends at 300; with 2000 it ends at 1024.
    for (std::size_t i = 0; i < RPCCOUNT && i < classes.size(); ++i) {
        if (rpcCountLastTick[i] > 0)
            column.line(10, format("%d x %s", static_cast<int>(rpcCountLastTick[i]), classes[i]->name.c_str()));
    }
    // The column moved its own anchor, so position still holds the starting point. Each graph is
    // 98 wide and begins 100 after the one before, which leaves a gap of 2.
    const float x = position.x;
    connection->drawStatsGraph(font, x, -250, x + 98, -298, "bytes in", NetStats::BYTES_IN);
    connection->drawStatsGraph(font, x + 100, -250, x + 198, -298, "bytes out", NetStats::BYTES_OUT);
    connection->drawStatsGraph(font, x + 200, -250, x + 298, -298, "resends", NetStats::RESENDS);
}
