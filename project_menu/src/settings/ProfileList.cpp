#include "ProfileList.h"

#include <cstring>

#include "Logger.h"
#include "OutsideText.h"
#include "RandomWord.h"
#include "RecordCodec.h"
#include "SealedRecord.h"
#include "SealedRecordFile.h"

namespace {

constexpr char EXTENSION[] = ".pro";

// The layout, once for both directions (List is const for a RecordWriter).
template <class List, class Io>
void walkRecord(List& list, Io& io) {
    io.i32(list.highlightPlace);
    io.i32(list.current);
    for (auto& slot : list.slots) {
        io.bytes(slot.name, sizeof slot.name);
        io.u32(slot.randomId);
    }
    io.at(ProfileList::RECORD_SIZE);
}

}  // namespace

void Profile::reset() {
    name[0] = 0;
    randomId = drawRandomWord();
}

ProfileList::ProfileList() : highlightPlace(-1), current(0), file(EXTENSION) {
    for (Profile& slot : slots) {
        std::memset(slot.name, 0, sizeof slot.name);
        slot.randomId = 0;
    }
    load();
    onCurrentProfileChanged();
}

ProfileList::~ProfileList() { save(); }

bool ProfileList::isUsed(int slot) const { return slots[slot].name[0] != 0; }

const char* ProfileList::getName(int slot) const { return slots[slot].name; }

int ProfileList::getCount() const {
    int count = 0;
    for (int i = 0; i < MAXPROFILES; ++i) {
        if (isUsed(i)) ++count;
    }
    return count;
}

void ProfileList::add(const JString& typedName) {
    // Names are drawn through the text layout: no markup from outside.
    const JString name = filterOutsideText(typedName.c_str());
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
    save();
}

void ProfileList::remove(int slot) {
    for (int j = slot + 1; j < MAXPROFILES; ++j) slots[j - 1] = slots[j];
    // Only a full list still uses the last slot here, and its profile now
    // stands in the slot before as well (or was the one removed).
    if (isUsed(MAXPROFILES - 1)) slots[MAXPROFILES - 1].reset();
    if (current == slot && !isUsed(current)) current = 0;
    save();
}

void ProfileList::setCurrent(int slot) {
    current = slot;
    onCurrentProfileChanged();
    save();
}

void ProfileList::onCurrentProfileChanged() {
    JOV_LOG("onCurrentProfileChanged", "Changing profile to '%s'...", getName(current));
    highlightPlace = -1;
}

ProfileList::Record ProfileList::toRecord() const {
    Record record;
    RecordWriter writer(record.data(), record.size());
    walkRecord(*this, writer);
    return record;
}

void ProfileList::fromRecord(const Record& record) {
    RecordReader reader(record.data(), record.size(), true);
    walkRecord(*this, reader);
}

bool ProfileList::save() const {
    const Record record = toRecord();
    return file.save(record.data(), RECORD_SIZE);
}

void ProfileList::load() {
    Record record;
    if (!file.load(record.data(), RECORD_SIZE)) return;
    fromRecord(record);
    if (current < 0 || current >= MAXPROFILES) {
        current = 0;
        logFieldReset("current");
    }
    for (int i = 0; i < MAXPROFILES; ++i) {
        mendLoadedName(slots[i].name, sizeof slots[i].name, format("slots[%d].name", i));
    }
}
