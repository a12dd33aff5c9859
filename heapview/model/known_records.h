// The records the heap view knows of while it watches: where each lives, its
// type, and its bytes as they were when last read, so that a look finds what
// the code wrote by comparing bytes, and reads only what changed. An address
// is named from this table alone, so a pointer to a freed record is
// recognised without touching the record.
//
// Records live in slots, which the recorder keeps hold of from look to look:
// a pointer that stays put keeps its slot, and a record keeps the slots its
// links led to when last read, so that a look looks nothing up unless
// something moved. What a look needs of a slot (its address, its bytes, its
// links) fills one cache line; the rest is kept apart. The slot of a record
// freed by the operation being recorded is kept until the operation ends:
// its address still names its ghost.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "heapview/model/address_table.h"
#include "heapview/model/record.h"
#include "heapview/model/record_type.h"
#include "heapview/model/snapshot.h"

namespace heapview {

class KnownRecords {
public:
    using Slot = std::uint32_t;
    static constexpr Slot kNoSlot = AddressTable::kNone;
    // A link to an address no known record lives at.
    static constexpr Slot kUnknownSlot = kNoSlot - 1;
    static constexpr std::uint32_t kNoIndex = ~std::uint32_t{0};
    static constexpr std::uint16_t kNoType = 0xFFFF;
    // Links whose targets a record keeps resolved from its last read, and
    // the most bytes it keeps to compare; a larger record is read at every look.
    static constexpr std::size_t kResolvedLinks = 4;
    static constexpr std::size_t kKeptBytes = 32;

    // What a look needs of a record.
    struct alignas(64) Hot {
        const void* Address = nullptr;
        std::uint32_t Visited = 0;  // the last look that saw it
        std::uint16_t Type = kNoType;
        std::uint8_t Size = 0;       // bytes kept; 0 while none are
        std::uint8_t Links = 0;      // resolved in LinkSlots
        // kNoSlot for nil, kUnknownSlot for an address no known record lives at.
        std::array<Slot, kResolvedLinks> LinkSlots{};
        std::array<unsigned char, kKeptBytes> Bytes{};
    };

    // The rest.
    struct Known {
        RecordId Id = kNilId;
        std::uint32_t ReplayIndex = kNoIndex;  // its place in the replay being recorded
        bool InReplay = false;                 // kept by that replay as some step showed it
        bool New = false;    // allocated by the operation being recorded
        bool Freed = false;  // freed by it: a ghost until it ends
        // Allocated by the operation: the fields not set yet. A field is set
        // once it holds anything but what value-initialisation put there,
        // whatever the values of the program, or once a line of the code
        // says it sets it (frame::OperationCode::Sets).
        FieldBits Unset = 0;
        std::int32_t Value = 0;  // as last read
        // Counts the records that lived in the slot: a link resolved to the
        // slot while an earlier one lived there leads to a freed record.
        std::uint32_t Generation = 0;
        std::array<std::uint32_t, kResolvedLinks> LinkGenerations{};
    };

    // The types the shape declares; records learnt before keep theirs by name.
    void SetTypes(const std::vector<RecordType>& types);
    const std::vector<RecordType>& Types() const { return types_; }
    const RecordType* TypeOf(Slot slot) const {
        const std::uint16_t type = hot_[slot].Type;
        return type == kNoType ? nullptr : &types_[type];
    }

    // Forgets every record and address.
    void Clear();
    // Records alive that the table knows, freed ones of the operation not counted.
    std::size_t Count() const { return alive_; }
    std::size_t SlotCount() const { return hot_.size(); }
    bool Used(Slot slot) const { return hot_[slot].Address != nullptr; }

    // The shape walked the structure just now: every record it saw is alive.
    void LearnSnapshot(const HeapSnapshot& snapshot);
    // A record just allocated at that address, still empty.
    Slot LearnAllocated(RecordId id, const void* address, std::string_view type);
    // A record being freed: its slot keeps naming it until ForgetFreed.
    Slot LearnFreed(const void* address);
    // The operation has ended: the slots and addresses of what it freed name
    // nothing now, and what it allocated is no longer new.
    void ForgetFreed();

    // The slot of the record at an address, a ghost's included; kNoSlot for
    // nil or any other address.
    Slot SlotAt(const void* address) const { return addresses_.Find(address); }
    // The id a pointer holding that address shows: kNilId for nil,
    // kDanglingId for an address no known record lives at.
    RecordId IdAt(const void* address) const {
        if (!address) return kNilId;
        return IdOf(addresses_.Find(address));
    }
    RecordId IdOf(Slot slot) const { return slot == kNoSlot ? kDanglingId : known_[slot].Id; }

    // The id a link of the record held when last read, if resolved then:
    // kNilId, the id of a record known, or kDanglingId.
    RecordId LinkId(Slot slot, std::size_t link) const {
        const Slot target = hot_[slot].LinkSlots[link];
        if (target == kNoSlot) return kNilId;
        if (target == kUnknownSlot || known_[target].Generation != known_[slot].LinkGenerations[link]) return kDanglingId;
        return known_[target].Id;
    }

    Known& At(Slot slot) { return known_[slot]; }
    const Known& At(Slot slot) const { return known_[slot]; }
    Hot& HotAt(Slot slot) { return hot_[slot]; }

    // Reads the record's fields now into `out`. Undeclared types read nothing.
    void Read(Slot slot, RecordFields& out) const;
    // Reads the fields its bytes held when last read, into `out`; nothing
    // when none are kept.
    void ReadLast(Slot slot, RecordFields& out) const;
    // Whether its bytes still are as when last read; a record never read is not.
    bool Untouched(Slot slot) const {
        const Hot& hot = hot_[slot];
        switch (hot.Size) {
            case 0: return LargeUntouched(slot);
            case 16: return Same<2>(hot);
            case 24: return Same<3>(hot);
            case 32: return Same<4>(hot);
            default: return std::memcmp(hot.Address, hot.Bytes.data(), hot.Size) == 0;
        }
    }
    // Whether its bytes were kept at a read.
    bool Kept(Slot slot) const { return hot_[slot].Size != 0 || large_.contains(slot); }
    // Keeps its bytes as they are now, and the slots its links lead to.
    void Remember(Slot slot, const RecordFields& read);
    // Of the fields `unset`, those the fields read still hold as a
    // value-initialised record of the type does: its value, a nil link.
    FieldBits StillUnset(Slot slot, const RecordFields& read, FieldBits unset) const;
    // Allocated and no field set yet.
    bool Empty(Slot slot) const {
        const RecordType* type = TypeOf(slot);
        return type && known_[slot].Unset != 0 && known_[slot].Unset == type->AllUnset();
    }

private:
    template <std::size_t Words>
    static bool Same(const Hot& hot) {
        std::uint64_t now[Words], then[Words];
        std::memcpy(now, hot.Address, sizeof(now));
        std::memcpy(then, hot.Bytes.data(), sizeof(then));
        for (std::size_t w = 0; w < Words; ++w)
            if (now[w] != then[w]) return false;
        return true;
    }

    bool LargeUntouched(Slot slot) const;
    Slot Take();
    std::uint16_t TypeIndex(std::string_view name) const;

    std::vector<RecordType> types_;
    std::vector<Hot> hot_;
    std::vector<Known> known_;
    // The bytes, when last read, of records too large to keep in their Hot.
    std::unordered_map<Slot, std::vector<unsigned char>> large_;
    std::vector<Slot> free_;   // slots to take again
    std::vector<Slot> freed_;  // of records freed by the operation, until it ends
    std::vector<Slot> new_;    // of records allocated by it
    AddressTable addresses_;
    std::size_t alive_ = 0;
};

}  // namespace heapview
