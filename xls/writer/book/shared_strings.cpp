/*
 * Numbers the distinct texts of a workbook and writes them as an SST record, split over CONTINUE
 * records where one is full. Adding a text looks it up in the hash table and appends it to the
 * list only if it is new. of_sst_records walks that list and notes where each bucket starts, and
 * of_extsst_record turns these notes into the index. All texts must be added before the first of
 * the two, and it must run before the second.
 */
#include "xls/writer/book/shared_strings.h"

#include "runtime/core/unicode.h"

namespace velquist::xls {
namespace {

/// The count of characters and the option byte.
constexpr std::size_t entry_header_size = 3;
/// As many as one EXTSST record holds.
constexpr std::size_t max_buckets = (max_record_body - 2) / 8;

/// As many whole characters from the start of UTF-16LE text as fit into `room` bytes.
std::string_view fitting(std::string_view text, std::size_t room) {
    if (text.size() <= room)
        return text;
    // Room for 7 bytes gives 6, or 4 if the last of those three units is the first half of a
    // surrogate pair. The high byte alone is enough to tell.
    auto size = room - room % 2;
    if (size > 0 && is_high_surrogate(static_cast<unsigned char>(text[size - 1]) << 8))
        size -= 2;
    return text.substr(0, size);
}

} // namespace

std::uint32_t n_cst_sst::of_add_utf16(std::u16string_view text) {
    ++iul_total;
    auto& entry = iuo_hash.of_add_entry(utf16le(left_units(text, max_text_units)));
    // A new entry holds 0, which is why the stored numbers start from 1. The list only views the
    // key, which stays valid because an entry keeps its address and none is removed here.
    if (entry.value == 0) {
        iblb_strings.emplace_back(entry.key);
        entry.value = iblb_strings.size();
    }
    return entry.value - 1;
}

std::uint32_t n_cst_sst::of_add_text(std::string_view utf8) {
    return of_add_utf16(to_utf16(utf8));
}

std::size_t n_cst_sst::bucket_size() const {
    // The division rounds up, so that the buckets never number more than one EXTSST record holds.
    return std::max(least_bucket_size_, (iblb_strings.size() + max_buckets - 1) / max_buckets);
}

Blob n_cst_sst::of_sst_records(std::uint32_t position) {
    Blob finished;
    Record record(RecordId::Sst);
    record.u32(iul_total).u32(iblb_strings.size());
    const auto room = [&] { return iul_record_limit - record.size(); };
    const auto continue_record = [&] {
        finished += record;
        record = Record(RecordId::Continue);
    };
    // A string's header must not be parted from its first character, so a string that cannot start
    // here moves to the next record as a whole.
    const auto has_room_to_start = [&](std::string_view text) {
        return room() >= entry_header_size &&
               (text.empty() || !fitting(text, room() - entry_header_size).empty());
    };

    istr_buckets.clear();
    const auto per_bucket = bucket_size();
    for (std::size_t index = 0; index < iblb_strings.size(); ++index) {
        auto text = iblb_strings[index];
        if (!has_room_to_start(text))
            continue_record();
        // Noted only after a possible change of record, so that the bucket points to where the
        // string really starts.
        if (index % per_bucket == 0)
            istr_buckets.push_back({.stream_pos = position + finished.size() + record.size(),
                                    .record_offset = record.size()});
        record.u16(text.size() / 2);
        while (true) {
            // The option byte is repeated at the start of each continued piece, while the count of
            // characters is written once, for the whole string.
            record.u8(wide_characters);
            const auto piece = fitting(text, room());
            record.bytes(piece);
            text.remove_prefix(piece.size());
            if (text.empty())
                break;
            continue_record();
        }
    }
    finished += record;
    return finished;
}

Blob n_cst_sst::of_extsst_record() const {
    Record record(RecordId::ExtSst);
    record.u16(bucket_size());
    for (const auto& bucket : istr_buckets)
        record.u32(bucket.stream_pos).u16(bucket.record_offset).u16(0);
    return record;
}

} // namespace velquist::xls
