#include "heapview/model/known_records.h"

#include <algorithm>

namespace heapview {

void KnownRecords::SetTypes(const std::vector<RecordType>& types) {
    const bool same = std::equal(types.begin(), types.end(), types_.begin(), types_.end(),
                                 [](const RecordType& a, const RecordType& b) { return a.Name == b.Name; });
    if (same) return;
    const std::vector<RecordType> previous = std::move(types_);
    types_ = types;
    for (Hot& hot : hot_)
        if (hot.Type != kNoType) {
            hot.Type = TypeIndex(previous[hot.Type].Name);
            hot.Size = 0;  // read afresh
        }
    large_.clear();
}

std::uint16_t KnownRecords::TypeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < types_.size(); ++i)
        if (types_[i].Name == name) return static_cast<std::uint16_t>(i);
    return kNoType;
}

bool KnownRecords::LargeUntouched(Slot slot) const {
    // A record small enough to keep its bytes in its Hot and keeping none was never read.
    if (large_.empty()) return false;
    const auto large = large_.find(slot);
    return large != large_.end() && std::memcmp(hot_[slot].Address, large->second.data(), large->second.size()) == 0;
}

void KnownRecords::Clear() {
    large_.clear();
    hot_.clear();
    known_.clear();
    free_.clear();
    freed_.clear();
    new_.clear();
    addresses_.Clear();
    alive_ = 0;
}

KnownRecords::Slot KnownRecords::Take() {
    if (!free_.empty()) {
        const Slot slot = free_.back();
        free_.pop_back();
        const std::uint32_t generation = known_[slot].Generation + 1;
        hot_[slot] = {};
        known_[slot] = {};
        known_[slot].Generation = generation;
        return slot;
    }
    hot_.emplace_back();
    known_.emplace_back();
    return static_cast<Slot>(hot_.size() - 1);
}

void KnownRecords::LearnSnapshot(const HeapSnapshot& snapshot) {
    SetTypes(snapshot.Types);
    for (std::size_t i = 0; i < snapshot.Records.size() && i < snapshot.Addresses.size(); ++i) {
        const void* address = snapshot.Addresses[i];
        Slot slot = addresses_.Find(address);
        if (slot == kNoSlot) {
            slot = Take();
            addresses_.Set(address, slot);
            ++alive_;
        }
        Hot& hot = hot_[slot];
        hot.Address = address;
        hot.Type = TypeIndex(snapshot.Records[i].Type);
        hot.Size = 0;  // read afresh at the next look
        hot.Links = 0;
        known_[slot].Id = snapshot.Records[i].Id;
        large_.erase(slot);
    }
}

KnownRecords::Slot KnownRecords::LearnAllocated(RecordId id, const void* address, std::string_view type) {
    const Slot slot = Take();
    addresses_.Set(address, slot);
    Hot& hot = hot_[slot];
    hot.Address = address;
    hot.Type = TypeIndex(type);
    Known& known = known_[slot];
    known.Id = id;
    known.New = true;
    if (const RecordType* allocated = TypeOf(slot)) known.Unset = allocated->AllUnset();
    new_.push_back(slot);
    ++alive_;
    return slot;
}

KnownRecords::Slot KnownRecords::LearnFreed(const void* address) {
    const Slot slot = addresses_.Find(address);
    if (slot == kNoSlot) return slot;
    known_[slot].Freed = true;
    freed_.push_back(slot);
    --alive_;
    return slot;
}

void KnownRecords::ForgetFreed() {
    for (const Slot slot : freed_) {
        if (!known_[slot].Freed) continue;
        if (addresses_.Find(hot_[slot].Address) == slot) addresses_.Erase(hot_[slot].Address);
        hot_[slot].Address = nullptr;
        hot_[slot].Type = kNoType;
        known_[slot].Freed = false;
        if (!large_.empty()) large_.erase(slot);
        free_.push_back(slot);
    }
    freed_.clear();
    // What it allocated holds what it holds: a field left unset since is
    // not the next operation's to show unknown.
    for (const Slot slot : new_) {
        known_[slot].New = false;
        known_[slot].Unset = 0;
    }
    new_.clear();
}

void KnownRecords::Read(Slot slot, RecordFields& out) const {
    out.Clear();
    if (const RecordType* type = TypeOf(slot)) type->Read(hot_[slot].Address, out);
}

void KnownRecords::ReadLast(Slot slot, RecordFields& out) const {
    out.Clear();
    const RecordType* type = TypeOf(slot);
    if (!type) return;
    if (hot_[slot].Size != 0)
        type->Read(hot_[slot].Bytes.data(), out);
    else if (const auto large = large_.find(slot); large != large_.end())
        type->Read(large->second.data(), out);
}

void KnownRecords::Remember(Slot slot, const RecordFields& read) {
    const RecordType* type = TypeOf(slot);
    if (!type) return;
    Hot& hot = hot_[slot];
    // A record too large for its Hot keeps its bytes apart.
    if (type->Size <= kKeptBytes && type->Size % 8 == 0 && type->Align <= 8) {
        hot.Size = static_cast<std::uint8_t>(type->Size);
        std::memcpy(hot.Bytes.data(), hot.Address, hot.Size);
    } else {
        hot.Size = 0;
        std::vector<unsigned char>& large = large_[slot];
        large.resize(type->Size);
        std::memcpy(large.data(), hot.Address, type->Size);
    }
    const std::vector<RecordFields::Field>& links = read.Links();
    hot.Links = static_cast<std::uint8_t>(std::min(links.size(), kResolvedLinks));
    for (std::size_t l = 0; l < hot.Links; ++l) {
        const void* target = links[l].Target;
        const Slot found = target ? addresses_.Find(target) : kNoSlot;
        hot.LinkSlots[l] = target && found == kNoSlot ? kUnknownSlot : found;
        known_[slot].LinkGenerations[l] = found < kUnknownSlot ? known_[found].Generation : 0;
    }
}

FieldBits KnownRecords::StillUnset(Slot slot, const RecordFields& read, FieldBits unset) const {
    const RecordType* type = TypeOf(slot);
    if (!type) return unset;
    if (read.HasValue() && read.ValueRead() != type->EmptyValue) unset &= static_cast<FieldBits>(~kValueField);
    const std::vector<RecordFields::Field>& links = read.Links();
    for (std::size_t l = 0; l < links.size(); ++l)
        if (links[l].Target) unset &= static_cast<FieldBits>(~LinkField(l));
    return unset;
}

}  // namespace heapview
