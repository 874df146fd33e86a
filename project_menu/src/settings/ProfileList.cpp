#include "ProfileList.h"

#include <cstring>

#include "Logger.h"
#include "RandomWord.h"
#include "SealedRecord.h"

namespace {

constexpr char EXTENSION[] = ".pro";

}  // namespace

void Profile::reset() {
    name[0] = 0;
    randomId = drawRandomWord();
}

ProfileList::ProfileList() : highlightPlace(-1), current(0) {
    for (Profile& slot : slots) {
        std::memset(slot.name, 0, sizeof slot.name);
        slot.randomId = 0;
    }
    load();
    onCurrentProfileChanged();
}

ProfileList::~ProfileList() {
    save();
}

bool ProfileList::isUsed(int slot) const {
    return slots[slot].name[0] != 0;
}

const char* ProfileList::getName(int slot) const {
    return slots[slot].name;
}

int ProfileList::getCount() const {
    int count = 0;
    for (int i = 0; i < MAXPROFILES; ++i) {
        if (isUsed(i)) ++count;
    }
    return count;
}

void ProfileList::add(const JString& name) {
    // An empty name would mark its slot free again: there is nothing to add.
    if (name.empty() || name[0] == 0) return;
    int slot = 0;
    while (slot < MAXPROFILES && isUsed(slot)) ++slot;
    if (slot == MAXPROFILES) return;
    Profile& profile = slots[slot];
    profile.reset();
    const std::size_t length = name.size() < sizeof profile.name ? name.size() : sizeof profile.name - 1;
    std::memcpy(profile.name, name.data(), length);
    profile.name[length] = 0;
    current = slot;
    onCurrentProfileChanged();
}

void ProfileList::remove(int slot) {
    for (int j = slot + 1; j < MAXPROFILES; ++j) slots[j - 1] = slots[j];
    // Only a full list still uses the last slot here, and its profile now
    // stands in the slot before as well (or was the one removed).
    if (isUsed(MAXPROFILES - 1)) slots[MAXPROFILES - 1].reset();
    if (current == slot && !isUsed(current)) current = 0;
}

void ProfileList::setCurrent(int slot) {
    current = slot;
    onCurrentProfileChanged();
}

void ProfileList::onCurrentProfileChanged() {
    JOV_LOG("onCurrentProfileChanged", "Changing profile to '%s'...", getName(current));
    highlightPlace = -1;
}

bool ProfileList::save() const {
    return saveSealedRecord(EXTENSION, this, RECORD_SIZE);
}

void ProfileList::load() {
    if (!loadSealedRecord(EXTENSION, this, RECORD_SIZE)) return;
    if (current < 0 || current >= MAXPROFILES) {
        current = 0;
        logFieldReset("current");
    }
    for (int i = 0; i < MAXPROFILES; ++i) {
        forceTerminator(slots[i].name, sizeof slots[i].name, format("slots[%d].name", i));
    }
}
