// Reading received packets. The first byte picks what reads the rest: a
// replication message applied by a client or a server role (remote calls on a
// small replicated tree), an engine object's state with its child list, or a
// free sequence of the packet's read operations. Whatever the bytes, reading
// must stay inside them, end nothing and leave the object tree sound.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "JColor.h"
#include "Jov.h"
#include "JovBase.h"
#include "JovNetwork.h"
#include "NetFuzz.h"
#include "NetRole.h"
#include "Packet.h"
#include "ResourceManager.h"
#include "RootObjectBase.h"
#include "RuntimeClassManager.h"
#include "V3.h"

namespace {

struct Engine {
    Engine() {
        theJov->resourceManager = new ResourceManager;
        theJov->resourceManager->addResource("bmp_ship", &ship);
        theJov->resourceManager->addResource("snd_boom", &boom);
    }
    // First: the resources below need the engine.
    Jov* jov = startNetworkEngine();
    JovBase ship;
    JovBase boom;
};

void readSequence(Packet& p) {
    while (p.isValid() && p.getRemaining() > 0) {
        std::uint8_t op = 0;
        p.doBytes(&op, 1);
        switch (op % 15) {
            case 0: {
                std::uint32_t v;
                p.doVarInt(v);
                break;
            }
            case 1: {
                std::int32_t v;
                p.doSignedVarInt(v);
                break;
            }
            case 2: {
                bool b;
                p.doBool(b);
                break;
            }
            case 3: {
                std::uint8_t b = 0;
                p.doBits(b, op / 15 % 8 + 1);
                break;
            }
            case 4: {
                double d;
                p.doFloat(d);
                break;
            }
            case 5: {
                float f;
                p.doHalfFloat(f);
                break;
            }
            case 6: {
                double d;
                p.doHalfDouble(d);
                break;
            }
            case 7: {
                JColor c;
                p.doJColor(c);
                break;
            }
            case 8: {
                JString s;
                p.doJString(s, (op & 0x80) ? 16 : -1);
                break;
            }
            case 9: {
                JovBase* o;
                p.doPointer2(o);
                break;
            }
            case 10: {
                JovBase* o;
                p.doResourcePointer2(o);
                break;
            }
            case 11: {
                RuntimeClass* c;
                p.doClassID(c);
                break;
            }
            case 12: {
                std::unique_ptr<Packet> part(p.readPacket(op / 15));
                readSequence(*part);
                break;
            }
            case 13: p.doSequenceHeader(); break;
            default: {
                V3 v;
                p.doV3(v);
                break;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine engine;
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    ++data;
    --size;

    auto role = std::make_unique<NetRole>("Dodazed", 2.80, "fuzz", 0, (mode & 0x01) != 0);
    role->globalPacket.reset();
    // root(1) { a(2) { b(3) }, c(4) { local } }, and f(5) in no list.
    auto* root = new RootObjectBase;
    role->registerObject(root, 1);
    std::vector<JovBase*> objects;
    for (int uid = 2; uid <= 5; ++uid) {
        objects.push_back(new JovBase);
        role->registerObject(objects.back(), uid);
    }
    root->addTail(objects[0]);
    objects[0]->addTail(objects[1]);
    root->addTail(objects[2]);
    objects[2]->addTail(new JovBase);
    role->globalPacket.reset();

    const std::uint32_t flags = PACKET_NETWORK | ((mode & 0x02) ? PACKET_DEBUG : 0);
    auto packet = std::make_unique<Packet>(flags, static_cast<std::int32_t>(size));
    if (size > 0) packet->doBytes(const_cast<std::uint8_t*>(data), static_cast<std::int32_t>(size));
    packet->rewindToRead();

    std::unique_ptr<JovBase> reader;
    switch ((mode >> 2) % 3) {
        case 0: role->processPacket(*packet); break;
        case 1:
            reader = std::make_unique<JovBase>();
            reader->netSerialize(*packet);
            break;
        default: readSequence(*packet); break;
    }
    if (packet->getRemaining() < 0 || packet->getRemaining() > static_cast<std::int32_t>(size)) __builtin_trap();
    packet.reset();

    // Tear down without the role: replicated objects may then go directly.
    theJov->network->THEROLE = nullptr;
    // Every registered object that no list owns, the ones a message
    // spawned among them.
    std::vector<JovBase*> loose;
    for (const auto& entry : role->objectMap) {
        if (entry.second->owner == nullptr) loose.push_back(entry.second);
    }
    for (JovBase* o : loose) delete o;
    reader.reset();
    role.reset();
    if (theJov->objectRegistry.getCount() != 2) __builtin_trap();  // the two resources
    return 0;
}
