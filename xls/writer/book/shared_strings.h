#pragma once

#include "xls/writer/biff/record.h"
#include "xls/writer/containers/hash_table.h"

namespace velquist::xls {

/// The shared string table: every distinct cell text of a workbook once, in order of arrival.
class n_cst_sst {
public:
    /// The most that a cell holds, in UTF-16 units; a longer text is cut.
    static constexpr std::size_t max_text_units = 32767;

    /// `record_limit` is the largest record with its header, and at least 16.
    explicit n_cst_sst(std::size_t record_limit = record_header_size + max_record_body,
                       std::size_t least_bucket_size = 8)
        : iul_record_limit(record_limit), least_bucket_size_(least_bucket_size) {}

    /// Both count one more use of the text and give its index, from 0.
    std::uint32_t of_add_utf16(std::u16string_view text);
    std::uint32_t of_add_text(std::string_view utf8);

    /// The SST record and its CONTINUE records, to stand at this position of the stream.
    Blob of_sst_records(std::uint32_t position);
    /// The index into the records that `of_sst_records` last gave.
    Blob of_extsst_record() const;

private:
    /// Where the first string of a bucket starts: in the stream, and within its record.
    struct str_sst_bucket {
        std::size_t stream_pos;
        std::size_t record_offset;
    };

    std::size_t bucket_size() const;

    std::size_t iul_record_limit;
    std::size_t least_bucket_size_;
    /// From a text's UTF-16LE bytes to its number, from 1.
    n_cst_unicode_hash_long iuo_hash;
    /// The keys of `iuo_hash`, by index.
    std::vector<std::string_view> iblb_strings;
    std::uint32_t iul_total = 0;
    std::vector<str_sst_bucket> istr_buckets;
};

} // namespace velquist::xls
