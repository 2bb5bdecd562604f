/*
 * Checks who is let in by the login window w_login and what the password window w_password stores.
 * The fixture adds the operator 王芳 beside the administrator; store() and stored() reach her
 * password in the database directly, while admitted() goes through a complete login by keyboard. A
 * successful login fills the globals gstr_login and gstr_rights, which the tests then inspect.
 * Several tests make database statements fail, to show that a failed read admits nobody and a
 * failed change is not reported as done.
 */
#include "finance/login/passwords.h"
#include "runtime/core/text.h"
#include "runtime/ui/controls.h"
#include "tests/support/database/faults.h"
#include "tests/support/gui/app_test.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

const std::string wrong_password = "输入口令有误,不能进入系统!";
const std::string no_password_yet = "您尚未设置用户登录口令，请尽快设置！";
const std::string changed = "密码修改成功!";

/// The stored rows with every hash that admits `password` written as "hash", since each hash of
/// the same password has a salt of its own.
Rows with_hashes_of(const std::string& password, Rows rows) {
    for (std::string& row : rows) {
        const auto start = row.find("$argon2id$");
        if (start == std::string::npos)
            continue;
        // The hash ends at the next column separator, so "a|$argon2id$...|b" becomes "a|hash|b".
        // In the last column no separator follows; the length is then larger than what remains,
        // and substr and replace stop at the end of the row.
        const auto length = row.find('|', start) - start;
        // A hash that does not admit the password stays as it is, so a comparison of rows still
        // shows the difference.
        if (finance::password_matches(password, row.substr(start, length)))
            row.replace(start, length, "hash");
    }
    return rows;
}

class Login : public AppTest {
protected:
    Login() {
        // Both globals outlive a test, so what an earlier login left in them must go.
        gstr_login = {};
        gstr_rights = {};
        run_sql("INSERT INTO operator_account (empid, empname) VALUES ('0001', '王芳')");
    }

    // A null is stored as NULL, which is not the same as an empty password: the empty one admits
    // with no password typed, and NULL admits nobody.
    static void store(const Nullable<std::string>& password) {
        run_sql("UPDATE operator_account SET emppass = ? WHERE empname = '王芳'", {password});
    }
    static std::string stored() {
        return rows_of("SELECT emppass FROM operator_account WHERE empname = '王芳'").at(0);
    }

    /// Starts the program afresh, and logs in with the keyboard alone.
    static bool admitted(const std::string& password) {
        WindowRegistry::instance().discard_all();
        const auto login = open(windows::w_login);
        // The list starts at the administrator, and one step down selects 王芳.
        login.press(Qt::Key_Down);
        login.type("\t" + password + "\n");
        // Exactly one of the two windows may be open: a login either leads to the main window or
        // stays where it is.
        EXPECT_NE(windows::w_main.is_open(), login.is_open());
        return windows::w_main.is_open();
    }

    /// Starts the program afresh and types the password, as far as the Enter that logs in.
    static void type_password(const std::string& password) {
        WindowRegistry::instance().discard_all();
        // Cleared so that a name found after the login must come from that login and not from an
        // earlier round.
        gstr_login = {};
        const auto login = open(windows::w_login);
        login.press(Qt::Key_Down);
        login.type("\t" + password);
    }

    // The keys hold the old password, the new one and its repetition, separated by tabs; the Enter
    // added here submits them. The driver returned lets the caller see whether the window closed.
    static WindowDriver change_password(const std::string& keys) {
        const auto window = open(windows::w_password);
        window.choose("ddlb_1", "王芳");
        window.type("\t" + keys + "\n");
        return window;
    }
};

TEST_F(Login, AcceptsEachStoredFormAndNothingNearIt) {
    struct Case {
        Nullable<std::string> stored;
        std::string right;
        Texts wrong;
    };
    // The last case has a character that code page 936 lacks. The wrong password with "?" in its
    // place shows that such a character is not flattened to a question mark before the comparison.
    const Case cases[] = {
        {"", "", {" ", "x"}},
        {"YWJj", "abc", {"", "ABC", "abc ", "YWJj"}},
        {"O==", "8", {"9"}},          // Standard Base64 would be "OA==".
        {"w9zC6w==", "密码", {"密"}}, // Made of code page 936 bytes.
        {finance::stored_form_of("口令𠮷 1").text(), "口令𠮷 1", {"", "口令? 1"}},
    };
    for (const Case& each : cases) {
        store(each.stored);
        // The wrong passwords come first, because a successful login may replace the stored form
        // by a hash, and they would then no longer be tried against the form of this case.
        for (const std::string& password : each.wrong) {
            EXPECT_FALSE(admitted(password)) << password;
            EXPECT_EQ(take_messages(), Texts{wrong_password});
        }
        EXPECT_TRUE(admitted(each.right)) << each.right;
        // An empty password is admitted, with a reminder to set one.
        EXPECT_EQ(take_messages(), each.right.empty() ? Texts{no_password_yet} : Texts{});
    }
    store(null);
    EXPECT_FALSE(admitted(""));
    EXPECT_EQ(take_messages(), Texts{wrong_password});
}

TEST_F(Login, TheFirstLoginByTheOlderFormLeavesAHashInItsPlace) {
    store("w9zC6w==");
    EXPECT_FALSE(admitted("密"));
    EXPECT_EQ(stored(), "w9zC6w==");
    EXPECT_TRUE(admitted("密码"));
    EXPECT_THAT(stored(), testing::StartsWith("$argon2id$"));
    EXPECT_TRUE(finance::password_matches("密码", stored()));

    const std::string hash = stored();
    EXPECT_TRUE(admitted("密码"));
    EXPECT_FALSE(admitted("密"));
    // Each hash has a new salt, so even hashing the same password again would have changed this
    // text.
    EXPECT_EQ(stored(), hash) << "a hash is never replaced at a login";
    // One refusal came before the replacement and one after it.
    EXPECT_EQ(take_messages(), Texts(2, wrong_password));

    store("");
    EXPECT_TRUE(admitted(""));
    // An empty password is not turned into a hash by logging in.
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(take_messages(), Texts{no_password_yet});
}

TEST_F(Login, AFailedReplacementOfTheOlderFormStillLogsIn) {
    store("YWJj");
    Texts faults_in_the_replacement;
    // Each round prepares the login, lets one statement fail at the final Enter, checks the
    // result, and then logs in again without a fault.
    sweep_every_fault({
        .arrange = [] { type_password("abc"); },
        .act = [] { drive(windows::w_login).type("\n"); },
        .after_failure =
            [&](const Fault& fault) {
                // The reads come before admission, so a failure there stops the login. Later
                // failures concern only the replacement of the stored form, and the operator gets
                // in without any message.
                if (fault.statement.starts_with("SELECT")) {
                    EXPECT_EQ(take_boxes().at(0).icon, Icon::StopSign);
                    EXPECT_FALSE(windows::w_main.is_open());
                    return;
                }
                faults_in_the_replacement.push_back(fault.statement.substr(0, 6));
                EXPECT_EQ(take_messages(), Texts{});
                EXPECT_TRUE(windows::w_main.is_open());
                EXPECT_FALSE(windows::w_login.is_open());
                EXPECT_EQ(gstr_login.username, "王芳");
            },
        .retry = [] { admitted("abc"); },
        .after_retry =
            [](const Fault&, const Rows& undisturbed) {
                // The two states were hashed separately and differ in their salts, so they can be
                // compared only after the hashes are masked.
                EXPECT_EQ(with_hashes_of("abc", stored_state()),
                          with_hashes_of("abc", undisturbed));
                EXPECT_THAT(stored(), testing::StartsWith("$argon2id$"));
            },
    });
    // Proves that the sweep reached every step of the replacement; without this, a replacement
    // that never ran would pass. Six characters suffice to tell the statements apart.
    EXPECT_EQ(faults_in_the_replacement, (Texts{"BEGIN", "UPDATE", "COMMIT"}));
    EXPECT_TRUE(finance::password_matches("abc", stored()));
}

TEST_F(Login, ARefusalEmptiesThePasswordAndKeepsTheOperator) {
    const auto login = open(windows::w_login);
    EXPECT_EQ(login.control<DropDownList>("ddlb_2").items(), (Texts{"系统管理员", "王芳"}));
    login.choose("ddlb_2", "王芳");
    login.fill("sle_2", "secret");
    login.screenshot();
    login.click("cb_3");
    EXPECT_EQ(take_messages(), Texts{wrong_password});
    EXPECT_EQ(login.text("sle_2"), "");
    EXPECT_EQ(login.text("ddlb_2"), "王芳");
    // The operator stays selected in the window, but a refused login must not record the name as
    // logged in.
    EXPECT_EQ(gstr_login.username, "");

    login.click("cb_1");
    EXPECT_TRUE(WindowRegistry::instance().open_windows().empty());
}

TEST_F(Login, TabReachesBothButtonsAndEnterOrSpacePressesThem) {
    store("YWJj");
    auto login = open(windows::w_login);
    // The tabs go from the list to the password, then to cb_3, and the third reaches cb_1.
    login.type("\t\t\t");
    EXPECT_EQ(login.focus(), "cb_1");
    login.type(" ");
    EXPECT_FALSE(login.is_open());

    login = open(windows::w_login);
    login.press(Qt::Key_Down);
    login.type("\tabc\t");
    EXPECT_EQ(login.focus(), "cb_3");
    login.type("\n");
    EXPECT_TRUE(windows::w_main.is_open());
    EXPECT_EQ(gstr_login.username, "王芳");
}

TEST_F(Login, FillsEachRightFromItsOwnColumn) {
    store("YWJj");
    ASSERT_TRUE(admitted("abc"));
    EXPECT_EQ(gstr_login.userid + gstr_login.username, "0001王芳");
    // An operator without a row in operator_right is still admitted, but holds nothing.
    for (const Right& right : all_rights)
        EXPECT_EQ(gstr_rights.*right.field, "") << "without a row of rights";

    run_sql("INSERT INTO operator_right (empname) VALUES ('王芳')");
    for (const Right& granted : all_rights) {
        const std::string update = "UPDATE operator_right SET " + std::string(granted.column);
        run_sql(update + " = 'Y'");
        // Rights are read at login, so a change in the table does not touch those already held.
        EXPECT_FALSE(has_right(granted.field)) << "before the next login";
        ASSERT_TRUE(admitted("abc"));
        // Checking the whole list, not just the right granted, catches two rights that read each
        // other's column.
        for (const Right& right : all_rights)
            EXPECT_EQ(has_right(right.field), right.field == granted.field) << right.column;
        // Withdrawn again, so that the next round has a single right granted.
        run_sql(update + " = NULL");
    }
}

TEST_F(Login, RightsGivenInTheOperatorWindowHoldFromTheNextLogin) {
    store("YWJj");
    run_sql("INSERT INTO operator_right (empid, empname, wage_entry, operator_admin)"
            " VALUES ('0001', '王芳', 'Y', 'Y')");
    // Whether wage entry, and then the wage items, open from the menu.
    const auto opened = [this] {
        const WindowDriver frame = drive(windows::w_main);
        Texts outcome;
        for (const auto& [command, window] :
             {std::pair{"m_债务一览表（应付款）", "w_money_data"}, {"m_501", "w_money_itemexp"}}) {
            frame.choose_menu(command);
            const WindowName opened_window(window);
            // A refused command leaves its message here in place of "opened", so one comparison
            // covers both outcomes.
            outcome.push_back(opened_window.is_open() ? "opened" : join(take_messages(), ""));
            // Closing also gives true when the refusal kept the window from opening.
            EXPECT_TRUE(close_window(opened_window));
        }
        return outcome;
    };
    const Texts before = {"opened", "您没有工资项目及计算公式设置操作权限!"};
    const Texts after = {"您没有工资录入操作权限!", "opened"};

    ASSERT_TRUE(admitted("abc"));
    EXPECT_EQ(opened(), before);
    drive(windows::w_main).choose_menu("m_102");
    const WindowDriver operators = drive(windows::w_emp_user);
    operators.choose_tab("tab_1", 2);
    operators.choose("ddlb_1", "王芳");
    // The two boxes start from the stored rights, so the clicks take wage entry away and grant the
    // wage items.
    operators.click("cbx_11");
    operators.click("cbx_10");
    operators.click("cb_2");
    EXPECT_EQ(take_messages(), Texts{"操作员权限修改成功！再次登录软件时生效!"});
    EXPECT_EQ(opened(), before) << "until the next login";

    ASSERT_TRUE(admitted("abc"));
    EXPECT_EQ(opened(), after);
}

TEST_F(Login, AFailedReadAdmitsNobody) {
    store("YWJj");
    // These pieces of text pick out the three reads of a login. Even when the last one fails,
    // after the password was accepted, no name may remain in gstr_login.
    for (const char* statement : {"SELECT emppass", "SELECT empid", "FROM operator_right"}) {
        // The fault lasts for this round only, as it ends with the variable.
        const FailingStatement failure{std::string_view(statement)};
        EXPECT_FALSE(admitted("abc"));
        EXPECT_EQ(take_boxes().at(0).icon, Icon::StopSign);
        EXPECT_EQ(gstr_login.username, "");
    }
}

TEST_F(Login, APasswordIsChangedToASaltedHashAndCleared) {
    store("YWJj");
    EXPECT_FALSE(change_password("abc\t新口令\t新口令").is_open());
    EXPECT_THAT(stored(), testing::StartsWith("$argon2id$"));
    // The same password hashed a second time gives another text, because the salt differs.
    EXPECT_NE(stored(), finance::stored_form_of("新口令").text());
    EXPECT_TRUE(admitted("新口令"));

    // Two empty new passwords clear the stored one: it becomes empty text and not the hash of an
    // empty text.
    EXPECT_FALSE(change_password("新口令\t\t").is_open());
    EXPECT_EQ(stored(), "");
    store(null);
    // With NULL stored, the old password is left empty and accepted. The new one is a single
    // blank, which counts as a real password and is not trimmed.
    EXPECT_FALSE(change_password("\t \t ").is_open());
    EXPECT_TRUE(admitted(" "));
    EXPECT_EQ(take_messages(), Texts(3, "密码修改成功!"));
}

TEST_F(Login, AWrongOrMistypedPasswordChangesNothing) {
    store("YWJj");
    const auto window = change_password("abd\tnew\tnew");
    const auto edits = [&] {
        return Texts{window.text("sle_1"), window.text("sle_2"), window.text("sle_3"),
                     window.focus()};
    };
    // A wrong old password stays for correction while both new ones are emptied. A mismatch
    // between the new ones, tested next, empties all three.
    EXPECT_EQ(edits(), (Texts{"abd", "", "", "sle_1"}));
    // The tabs in the text carry the typing on into the next two fields. The new passwords differ
    // only in a capital letter.
    window.fill("sle_1", "abc\tnew\tNew");
    window.screenshot();
    window.click("cb_1");
    EXPECT_EQ(edits(), (Texts{"", "", "", "sle_1"}));
    EXPECT_EQ(take_messages(), (Texts{"原有密码不正确!", "新密码检验不匹配!"}));
    EXPECT_EQ(stored(), "YWJj");
}

TEST_F(Login, AFailedChangeIsNeverAnnouncedAsDone) {
    const Rows before = stored_state();
    sweep_every_fault({
        .arrange = [] { open(windows::w_password).type("\tnew\tnew"); },
        .act = [] { drive(windows::w_password).click("cb_1"); },
        .after_failure =
            [this](const Fault&) {
                // There must be exactly one message, and its wording is free as long as it does
                // not announce success.
                EXPECT_THAT(take_messages(), testing::ElementsAre(testing::Ne(changed)));
                ASSERT_TRUE(windows::w_password.is_open());
                // What was typed is still there, so the operator can simply press the button
                // again.
                EXPECT_EQ(drive(windows::w_password).text("sle_3"), "new");
            },
        .after_retry =
            [](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(with_hashes_of("new", stored_state()),
                          with_hashes_of("new", undisturbed));
            },
        .tidy =
            [this] {
                EXPECT_EQ(take_messages(), Texts{changed});
                EXPECT_FALSE(windows::w_password.is_open());
            },
    });
    // No operator was chosen in the sweep, so the change went to the administrator, whom the
    // window preselects.
    const Rows administrators =
        rows_of("SELECT emppass FROM operator_account WHERE empname = '系统管理员'");
    ASSERT_EQ(administrators.size(), 1U);
    EXPECT_TRUE(finance::password_matches("new", administrators.front()));
    EXPECT_EQ(tables_changed_since(before), Texts{"operator_account"});

    const auto window = open(windows::w_password);
    window.choose("ddlb_1", "王芳");
    // The account disappears after it was chosen and before it is saved. No statement fails, yet
    // the operator must hear that nothing was stored.
    run_sql("DELETE FROM operator_account WHERE empname = '王芳'");
    window.click("cb_1");
    EXPECT_EQ(take_messages(), Texts{"保存失败!"});
}

} // namespace
} // namespace velquist::test
