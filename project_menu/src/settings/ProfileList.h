#pragma once
// Up to ten named player profiles, one of them current, kept in the ".pro"
// save file: read when the list is constructed, written when it is
// destroyed and as soon as a profile is added, removed or chosen, so that a
// program that ends without its shutdown keeps them. The used slots are
// always the first ones. The list also carries the high-score row to
// highlight after a game.
//
// The fields are the file's 208-byte record in record order; ProfileList.cpp
// writes and reads them one by one, little-endian.
#include <array>
#include <cstddef>
#include <cstdint>

#include "JString.h"
#include "SealedRecordFile.h"

struct Profile {
    // Empties the slot and gives it a new random id.
    void reset();

    // Zero-terminated, at most 15 characters; empty marks a free slot.
    char name[16];
    std::uint32_t randomId;
};

class ProfileList {
public:
    static constexpr int MAXPROFILES = 10;
    static constexpr std::uint32_t RECORD_SIZE = 208;

    // An empty list, then the file.
    ProfileList();
    // Saves the file.
    ~ProfileList();
    // One list, one file: a copy would save over it a second time.
    ProfileList(const ProfileList&) = delete;
    ProfileList& operator=(const ProfileList&) = delete;

    bool isUsed(int slot) const;
    const char* getName(int slot) const;
    int getCount() const;
    // Into the first free slot, which becomes current, without markup bytes
    // and cut to 15 characters;
    // a full list and an empty name leave the list as it is.
    void add(const JString& typedName);
    // The following slots move down and the last one is emptied; the
    // profile that followed a removed current one becomes current.
    void remove(int slot);
    void setCurrent(int slot);
    // Logs the current name and clears the highlight.
    void onCurrentProfileChanged();
    using Record = std::array<unsigned char, RECORD_SIZE>;
    // The list as its file holds it, and back; fromRecord checks nothing.
    Record toRecord() const;
    void fromRecord(const Record& record);
    // False (and a log line) when the old file stays in place.
    bool save() const;
    // The file over the list when it is valid; a current slot outside the
    // list and names without their terminating zero are mended.
    void load();

    // The high-score row to highlight, -1 for none.
    std::int32_t highlightPlace;
    // The current profile's slot, 0 to 9.
    std::int32_t current;
    Profile slots[MAXPROFILES];

private:
    // Not part of the record: its file, which remembers whether a load left
    // a file in place that must not be saved over.
    SealedRecordFile file;
};
