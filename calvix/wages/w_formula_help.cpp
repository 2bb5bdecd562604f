/*
 * Shows the operator a fixed page of rules, examples and functions for wage formulas, in a dialog
 * with a close button.
 */
#include "calvix/wages/w_formula_help.h"

#include "contracts/functions.h"

namespace velquist::calvix {
namespace {

// The page is HTML, so comparison signs in the formulas are written as `&gt;` and `&lt;`. Several
// rules describe behaviour kept elsewhere and must change along with it: `start_month` carries
// hidden amounts over and tells the two work items by name, and the item posted as net pay comes
// from `posting_code` in `wage_category`. In the examples, 6000 in gz11 gives (6000-5000)*0.03 =
// 30, and a `bh` of 202407 ends in 07 and so gives 150.
constexpr char guide[] = R"html(
<h3>基本规则</h3>
<ul>
<li>用项目代码 gz1 至 gz20 表示本人的各项金额；bmmc 是部门，empname 是姓名，empbh 是职工编号，bh 是年月。</li>
<li>数字和符号请用半角，字母不分大小写；文字两边加单引号。</li>
<li>公式按项目顺序从上到下计算一遍，所以合计项目要排在它用到的项目之后。</li>
<li>隐藏的项目不再计算，但金额仍然保留并带到下月，所以请先清零再隐藏。</li>
<li>结果四舍五入到分。公式有错或除数为零时，金额保持不变，录入工资时会提示原因。</li>
<li>“计件工资”和“计时工资”按名称加载，请不要改名，也不要设置公式。gz20 是记入职工账上的实发金额。</li>
</ul>
<h3>示例</h3>
<table width="100%" cellspacing="0" cellpadding="5" border="1" style="border-collapse: collapse">
<tr><td>加、减、乘、除</td><td><b>gz1+gz2-gz16</b></td></tr>
<tr><td>按比例计算，保留两位小数</td><td><b>round(gz1*0.08,2)</b></td></tr>
<tr><td>一车间 80 元，其他部门 30 元</td><td><b>if(bmmc='一车间',80,30)</b></td></tr>
<tr><td>两个条件都满足才发</td><td><b>if(gz3&gt;=3000 and gz16=0,200,0)</b></td></tr>
<tr><td>超过 5000 元的部分按 3% 计算</td><td><b>if(gz11&gt;5000,(gz11-5000)*0.03,0)</b></td></tr>
<tr><td>分档计算</td>
<td><b>case(gz3 when is &gt;=5000 then 300 when is &gt;=3000 then 100 else 0)</b></td></tr>
<tr><td>六至八月发高温津贴</td><td><b>case(right(bh,2) when '06' to '08' then 150 else 0)</b></td></tr>
<tr><td>舍去角和分</td><td><b>truncate(gz11-gz19,0)</b></td></tr>
</table>
<h3>运算符和函数</h3>
<table width="100%" cellspacing="0" cellpadding="5" border="1" style="border-collapse: collapse">
<tr><td>+ - * / ^ ( )</td><td>加、减、乘、除、乘方、括号</td></tr>
<tr><td>= &lt;&gt; &gt; &gt;= &lt; &lt;=</td><td>等于、不等于、大于、大于等于、小于、小于等于</td></tr>
<tr><td>and、or、not</td><td>并且、或者、不是</td></tr>
<tr><td>if(条件,甲,乙)</td><td>条件成立取甲，否则取乙</td></tr>
<tr><td>round(数,位数)、truncate(数,位数)</td><td>四舍五入、直接舍去</td></tr>
<tr><td>int(数)、ceiling(数)</td><td>向下取整、向上取整</td></tr>
<tr><td>abs(数)、mod(数,除数)</td><td>绝对值、余数</td></tr>
<tr><td>left(文字,字数)、right(文字,字数)</td><td>开头的几个字、末尾的几个字</td></tr>
<tr><td>mid(文字,起点,字数)、len(文字)</td><td>中间的几个字、字数</td></tr>
<tr><td>pos(文字,要找的字)</td><td>所在的位置，没有则为 0</td></tr>
</table>
)html";

} // namespace

w_formula_help::w_formula_help()
    : Window({.title = "计算公式说明", .kind = WindowKind::Dialog, .size = {800, 660}}),
      page_1(this, "page_1", guide) {
    // Both controls exist before the body runs, so the layout can refer to them. The stretch takes
    // up the free width and pushes the button to the right.
    set_layout(VBox{page_1, HBox{Stretch{}, cb_1}});
    cb_1.on_clicked([this] { close_window(); });
}

void w_formula_help::open_event() {
    f_windowcenter(*this);
}

} // namespace velquist::calvix
