/*
 * Answers prompts from queues filled beforehand, one for each kind of answer and first in, first
 * out.
 */
#include "support/fakes.h"

#include <gtest/gtest.h>

namespace {

template <typename T>
std::optional<T> TakeNext(std::deque<T>& script) {
    if (script.empty())
        return std::nullopt;
    const T next = script.front();
    script.pop_front();
    return next;
}

} // namespace

QStringList ScriptedPrompts::TakeTexts() {
    QStringList texts;
    for (const Message& message : std::exchange(Shown, {}))
        texts << message.Text;
    return texts;
}

std::optional<QString> ScriptedPrompts::ChooseFile(const FileRequest& request) {
    FileRequests.push_back(request);
    return TakeNext(files_);
}

std::optional<Color> ScriptedPrompts::ChooseColor(Color) {
    return TakeNext(colors_);
}

Answer ScriptedPrompts::Show(const Message& message) {
    Shown.push_back(message);
    // The message is already in Shown, but no answer has been taken yet, so the callback can still
    // script one.
    if (WhileShown)
        WhileShown(message);
    if (message.Choices == Buttons::Ok)
        return Answer::Ok;
    if (const std::optional<Answer> answer = TakeNext(answers_))
        return *answer;
    // The failure doesn't stop the test, so a refusing answer is returned to let the caller go on.
    ADD_FAILURE() << "Unexpected question: " << message.Text.toStdString();
    return message.Choices == Buttons::YesNo ? Answer::No : Answer::Cancel;
}
