#pragma once

/// The texts that have a meaning in the stored rows.
namespace velquist {

/// The two values of a flag column, such as `empflag` and `gzprintflag`.
inline constexpr char flag_yes[] = "100";
inline constexpr char flag_no[] = "200";

inline constexpr char administrator_id[] = "0000";
inline constexpr char administrator_name[] = "系统管理员";

/// The wage categories, in `gzbh`.
inline constexpr char ordinary_category[] = "普通工资";
inline constexpr char new_type_category[] = "新类型";

/// The kinds of ledger row, in `payout_doc.types`.
inline constexpr char opening_balance_type[] = "累计结存";
inline constexpr char posting_type[] = "工资入账";
inline constexpr char collection_type[] = "领取工资";
inline constexpr char advance_type[] = "预支工资";

} // namespace velquist
