/*
 * Turns the outcome of a save attempt into a message and a true-or-false answer, with special care
 * for saves that could not be confirmed. The free function settles such a doubt at once by reading
 * back; the class keeps it in a flag and uses it when a later save is refused.
 */
#include "runtime/ui/saves.h"

#include "runtime/data/data_store.h"
#include "runtime/ui/questions.h"

namespace velquist {

bool save_or_read_back(DataStore& grid, const std::function<void()>& work,
                       const FailureNotice& notice, const std::function<void()>& read_back) {
    const SaveAttempt attempt = attempt_save(work);
    if (attempt.outcome == SaveOutcome::Stored)
        return true;
    if (attempt.outcome != SaveOutcome::Unconfirmed) {
        tell_not_stored(attempt, notice);
        return false;
    }
    std::string text = "不能确定是否已经保存!\n列表已重新读出，现在显示的是数据库中保存的内容。"
                       "请检查列表，缺少的请重新录入。";
    try {
        read_back();
    } catch (const RuntimeError&) {
        // The rows as typed may be stored already: offered again, they could be stored twice.
        grid.reset();
        text = "不能确定是否已经保存，也未能读出数据库中保存的列表!\n"
               "请关闭本窗口，稍后重新打开，检查列表，缺少的请重新录入。";
    }
    message_box(
        {.title = notice.title, .text = text, .icon = notice.icon, .detail = attempt.detail});
    return false;
}

bool RefusingSaves::store(const std::function<void()>& work, const FailureNotice& notice) {
    const SaveAttempt attempt = attempt_save(work);
    switch (attempt.outcome) {
    case SaveOutcome::Stored:
        unconfirmed_ = false;
        return true;
    case SaveOutcome::Refused:
        // With no doubtful save before it, a refusal is told like any other failure.
        if (!unconfirmed_)
            break;
        if (offer_to_read_own_save(notice.title, notice.text + "\n" + reread_.found, reread_.words))
            reread_.read();
        // The flag stays set unless `read` has led to `have_read`, so after No the next refusal
        // asks again.
        return false;
    case SaveOutcome::Unconfirmed:
        unconfirmed_ = true;
        break;
    case SaveOutcome::Failed:
        // A plain failure settles nothing about an earlier doubtful save, so the flag is left as
        // it is.
        break;
    }
    tell_not_stored(attempt, notice);
    return false;
}

} // namespace velquist
