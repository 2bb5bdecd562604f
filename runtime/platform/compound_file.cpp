/*
 * Builds an OLE container in a memory sink and saves it in one piece. `Storage` stacks libgsf's
 * container writer on that sink, and each `Stream` writes to a child of the container. Streams are
 * closed first, then the storage.
 */
#include "runtime/platform/compound_file.h"

#include <gsf/gsf.h>

#include <cerrno>

namespace velquist {

class CompoundOutput {
public:
    /// Takes over the reference; `path` is for the error text.
    CompoundOutput(GsfOutput* output, std::filesystem::path path)
        : output_(output), path_(std::move(path)) {
        // Throwing here skips the destructor, so a null output never reaches `g_object_unref`.
        check(output != nullptr);
    }
    ~CompoundOutput() {
        // An exception may have left the output open; the result is ignored because a destructor
        // must not throw.
        if (gsf_output_is_closed(output_) == FALSE)
            gsf_output_close(output_);
        g_object_unref(output_);
    }
    CompoundOutput(const CompoundOutput&) = delete;
    CompoundOutput& operator=(const CompoundOutput&) = delete;

    GsfOutput* get() const { return output_; }

    void write(std::string_view bytes) {
        const auto* const data = reinterpret_cast<const guint8*>(bytes.data());
        check(gsf_output_write(output_, bytes.size(), data) != FALSE);
    }

    void close() { check(gsf_output_close(output_) != FALSE); }

private:
    void check(bool succeeded) const {
        if (!succeeded)
            throw FileError(path_, EIO);
    }

    GsfOutput* output_;
    std::filesystem::path path_;
};

Stream::Stream(std::unique_ptr<CompoundOutput> output) : output_(std::move(output)) {}

Stream::~Stream() = default;

void Stream::write_stream(std::string_view bytes) {
    output_->write(bytes);
}

void Stream::close_stream() {
    output_->close();
}

Storage::Storage(const std::filesystem::path& path) : path_(path) {
    check_replaceable(path);
    memory_ = std::make_unique<CompoundOutput>(gsf_output_memory_new(), path);
    root_ =
        std::make_unique<CompoundOutput>(GSF_OUTPUT(gsf_outfile_msole_new(memory_->get())), path);
}

// `root_` is destroyed before `memory_`, so closing an abandoned container still finds its sink
// alive.
Storage::~Storage() = default;

Stream Storage::open_stream(const std::string& name) {
    auto* const child = gsf_outfile_new_child(GSF_OUTFILE(root_->get()), name.c_str(), FALSE);
    return Stream(std::make_unique<CompoundOutput>(child, path_));
}

void Storage::close_storage() {
    // This close writes the container's directory and allocation tables into the sink, so the
    // bytes and size are read only afterwards.
    root_->close();
    const auto* const bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory_->get()));
    const auto size = static_cast<std::size_t>(gsf_output_size(memory_->get()));
    write_file(path_, {reinterpret_cast<const char*>(bytes), size});
}

} // namespace velquist
