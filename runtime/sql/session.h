#pragma once

#include "runtime/sql/connection.h"
#include "runtime/sql/odbc.h"

#include <memory>

namespace velquist {

/// An open connection, and the few things that SQLite and PostgreSQL do differently on one.
class Session {
public:
    static std::unique_ptr<Session> open(const DataSource& source);
    static std::unique_ptr<Session> open_file(std::string_view path);

    explicit Session(std::unique_ptr<odbc::Link> link) : link_(std::move(link)) {}
    virtual ~Session() = default;

    virtual Dbms dbms() const = 0;

    /// Starts a transaction, with the write lock if it writes the stored tables; if it throws, none
    /// is open.
    virtual void begin(Writes writes) = 0;
    virtual void commit() = 0;
    void rollback() noexcept;

    int execute(std::string_view sql, const Parameters& parameters) {
        return link_->execute(sql, parameters);
    }
    Cursor query(std::string_view sql, const Parameters& parameters) {
        return link_->query(sql, parameters);
    }
    virtual std::int64_t insert_with_key(std::string_view sql, const Parameters& parameters,
                                         std::string_view key_column) = 0;

protected:
    odbc::Link& link() { return *link_; }
    virtual void undo() = 0;

private:
    std::unique_ptr<odbc::Link> link_;
};

} // namespace velquist
