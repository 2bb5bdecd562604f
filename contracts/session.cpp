/*
 * Holds the process-wide login records and answers right checks from them.
 */
#include "contracts/session.h"

namespace velquist {

str_login gstr_login;
str_user gstr_rights;

bool has_right(RightField field) {
    return gstr_rights.*field == right_granted;
}

} // namespace velquist
