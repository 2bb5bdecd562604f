/*
 * Reads and changes operators' accounts for login and for a change of password. A login asks
 * admission_of(), replaces the stored form if the answer says it is older, and fills the session
 * with start_session(). A change of password checks is_current_password() and then calls
 * store_password() inside the caller's transaction.
 */
#include "finance/login/accounts.h"

#include "contracts/functions.h"
#include "contracts/session.h"
#include "finance/login/passwords.h"
#include "runtime/sql/connection.h"
#include "runtime/sql/transaction.h"

namespace velquist::finance {
namespace {

constexpr char operator_gone[] = "该操作员已经不存在";

/// Null also if there is no such operator.
Nullable<std::string> stored_password(const std::string& name) {
    Nullable<std::string> stored;
    const bool found =
        sqlca.select_into("SELECT emppass FROM operator_account WHERE empname = ?", {name}, stored);
    return found ? stored : null;
}

str_login login_of(const std::string& name) {
    str_login login;
    if (!sqlca.select_into("SELECT empid, empname FROM operator_account WHERE empname = ?", {name},
                           login.userid, login.username))
        throw RuntimeError(operator_gone);
    return login;
}

str_user rights_of(const std::string& name) {
    // Builds the column list from all_rights, so a new right needs no change here. Columns a and b
    // would give "COALESCE(a, ''), COALESCE(b, '')", where a null right reads as empty.
    std::string columns;
    for (const Right& right : all_rights)
        columns +=
            (columns.empty() ? "COALESCE(" : ", COALESCE(") + std::string(right.column) + ", '')";
    Cursor row =
        sqlca.open_cursor("SELECT " + columns + " FROM operator_right WHERE empname = ?", {name});

    str_user rights;
    // Without a row the rights keep their initial values. Columns count from 1 and are read in the
    // order in which the list was built.
    if (row.fetch())
        for (int column = 0; const Right& right : all_rights)
            row.read(++column, rights.*right.field);
    return rights;
}

} // namespace

Admission admission_of(const std::string& name, const std::string& password) {
    const Nullable<std::string> stored = stored_password(name);
    // Null must be tested before the value is used. It refuses even an empty password, whereas a
    // stored empty text admits one.
    if (!stored.has_value() || !password_matches(password, *stored))
        return Admission::Refused;
    return is_older_form(*stored) ? Admission::AdmittedByOlderForm : Admission::Admitted;
}

void replace_older_form(const std::string& name, const std::string& password) {
    const StoredPassword hash = stored_form_of(password);
    Transaction transaction;
    // The older form is a function of the password, so it names the value that was read.
    sqlca.execute_statement(
        "UPDATE operator_account SET emppass = ? WHERE empname = ? AND emppass = ?",
        {hash.text(), name, create_nvo_encrypt()->of_base64_encode(password)});
    // Unlike in store_password(), no updated row is not an error: the password has changed
    // meanwhile, and the newer one stands.
    transaction.commit();
}

void start_session(const std::string& name) {
    // Both queries finish before either global is assigned, so a failure in one leaves the session
    // as it was.
    const str_login login = login_of(name);
    gstr_rights = rights_of(name);
    gstr_login = login;
}

bool is_current_password(const std::string& name, const std::string& password) {
    return password_matches(password, stored_password(name).value_or(""));
}

void store_password(const std::string& name, const StoredPassword& password) {
    // No updated row means that no operator has this name; without the test the new password would
    // be lost silently.
    if (sqlca.execute_statement("UPDATE operator_account SET emppass = ? WHERE empname = ?",
                                {password.text(), name}) == 0)
        throw RuntimeError(operator_gone);
}

} // namespace velquist::finance
