/*
 * Keeps two tables in step: address to id, and id to how a record is read and what it last held.
 * Snapshots and allocations add to both, though an allocation of an undeclared type gets only an
 * address. A free takes the record out of the id table but leaves its address marked, so links to
 * it still resolve to its id until ForgetFreedAddresses ends the operation. Read turns link
 * targets into ids through the address table without following them.
 */
#include "heapview/known_records.h"

#include <cstring>

namespace heapview {

HeapRecord EmptyRecord(const RecordType& type, RecordId id) {
    HeapRecord record;
    record.Type = type.Name;
    record.Id = id;
    record.HasValue = type.Empty.HasValue;
    record.ValueAt = type.Empty.ValueAt;
    record.LinkCount = type.Empty.LinkCount;
    for (std::size_t i = 0; i < type.Empty.LinkCount; ++i) record.Links[i] = {type.Empty.LinkNames[i], kNilId};
    record.State = RecordState::Empty;
    return record;
}

bool IsEmpty(const HeapRecord& record) {
    if (record.HasValue && record.Value != 0) return false;
    for (std::size_t i = 0; i < record.LinkCount; ++i)
        if (record.Links[i].Target != kNilId) return false;
    return true;
}

// Ids, types and ValueAt are not compared. Links must match in order as well as in name and
// target.
bool SameFields(const HeapRecord& a, const HeapRecord& b) {
    if (a.State != b.State || a.HasValue != b.HasValue || a.Value != b.Value || a.LinkCount != b.LinkCount)
        return false;
    for (std::size_t i = 0; i < a.LinkCount; ++i)
        if (a.Links[i].Name != b.Links[i].Name || a.Links[i].Target != b.Links[i].Target) return false;
    return true;
}

void KnownRecords::Clear() {
    addresses_.clear();
    freed_.clear();
    known_.clear();
}

void KnownRecords::LearnSnapshot(const HeapSnapshot& snapshot) {
    for (std::size_t i = 0; i < snapshot.Records.size() && i < snapshot.Addresses.size(); ++i) {
        const HeapRecord& record = snapshot.Records[i];
        const void* address = snapshot.Addresses[i];
        addresses_[address] = {record.Id, false};
        Known& known = KnowAt(record.Id, address, snapshot.TypeNamed(record.Type));
        known.Record = record;
        known.Record.State = RecordState::Live;
        known.Record.Level = 0;
        if (known.Read) Remember(known);
    }
}

KnownRecords::Known* KnownRecords::LearnAllocated(RecordId id, const void* address, const RecordType* type) {
    addresses_[address] = {id, false};
    if (!type) return nullptr;
    Known& known = KnowAt(id, address, type);
    known.New = true;
    known.Record = EmptyRecord(*type, id);
    return &known;
}

KnownRecords::Freed KnownRecords::LearnFreed(RecordId id, const void* address) {
    addresses_[address] = {id, true};
    freed_.push_back(address);
    Freed freed;
    const auto found = known_.find(id);
    if (found == known_.end()) return freed;
    const Known& known = found->second;
    freed.Role = known.Role;
    if (known.Read) {
        // This has to come before the erase below, which ends the life of `known`.
        freed.Last = Read(known);
        freed.Last->State = RecordState::Freed;
    }
    known_.erase(found);
    return freed;
}

RecordId KnownRecords::IdAt(const void* address) const {
    if (!address) return kNilId;
    const auto found = addresses_.find(address);
    return found == addresses_.end() ? kDanglingId : found->second.Id;
}

void KnownRecords::ForgetFreedAddresses() {
    // An address reused by an allocation later in the same operation had its mark cleared by
    // LearnAllocated, so its entry stays. One freed twice is listed twice, and the second lookup
    // finds nothing to erase.
    for (const void* address : freed_)
        if (const auto found = addresses_.find(address); found != addresses_.end() && found->second.Freed)
            addresses_.erase(found);
    freed_.clear();
}

KnownRecords::Known* KnownRecords::Find(RecordId id) {
    const auto found = known_.find(id);
    return found == known_.end() ? nullptr : &found->second;
}

// Whatever was last read of the record is forgotten.
KnownRecords::Known& KnownRecords::KnowAt(RecordId id, const void* address, const RecordType* type) {
    Known& known = known_[id];
    known.Address = address;
    known.Read = type ? type->Read : nullptr;
    known.Role = type ? type->Role : RecordRole::Node;
    // A type too big for the buffer gets size 0: 40 bytes do not fit in 32, so Remember copies
    // nothing and Untouched answers false.
    known.Size = type && type->Size <= known.Bytes.size() ? type->Size : 0;
    known.Copied = false;
    return known;
}

// Needs a non-null reader and memory that can still be read. It starts from the last known record,
// so id, type, state and level carry over while value and links are replaced.
HeapRecord KnownRecords::Read(const Known& known) const {
    RecordFields fields;
    known.Read(known.Address, fields);
    HeapRecord record = known.Record;
    record.HasValue = fields.HasValue;
    record.Value = fields.Value;
    record.ValueAt = fields.ValueAt;
    record.LinkCount = fields.LinkCount;
    for (std::size_t i = 0; i < fields.LinkCount; ++i)
        record.Links[i] = {fields.LinkNames[i], IdAt(fields.LinkTargets[i])};
    return record;
}

void KnownRecords::Remember(Known& known) {
    known.Copied = known.Size != 0;
    if (known.Copied) std::memcpy(known.Bytes.data(), known.Address, known.Size);
}

bool KnownRecords::Untouched(const Known& known) {
    return known.Copied && std::memcmp(known.Address, known.Bytes.data(), known.Size) == 0;
}

}  // namespace heapview
