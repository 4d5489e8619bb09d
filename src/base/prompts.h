#pragma once

#include "base/color.h"

#include <QString>

#include <optional>

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Yes, No, Cancel, Retry };
enum class Severity { Plain, Exclamation, Critical };

struct Message {
    QString Text;
    Buttons Choices = Buttons::Ok;
    /// The program's title when empty.
    QString Title;
    Severity Icon = Severity::Plain;
};

struct FileRequest {
    enum Purpose { Open, Save };

    /// A file to open must exist, under the name as it was typed in any letter case, and comes back spelt as it is. A
    /// name to save under comes back as it was typed, whole, whatever it holds; asking before a file is overwritten is
    /// left to the caller.
    Purpose For = Open;
    QString Title;
    QString Folder;
    QString FileName;
    /// "Tournament File (*.tor)|*.tor": the description, then patterns separated by ';'. They match in any case.
    QString Filter;
};

/// How a command talks to the operator. The program gives it message boxes, a test a script of answers.
class Prompts {
public:
    virtual ~Prompts() = default;

    void Tell(const QString& text, const QString& title = {}, Severity icon = Severity::Plain) {
        Show({text, Buttons::Ok, title, icon});
    }

    Answer Ask(const QString& text, Buttons buttons, const QString& title = {}, Severity icon = Severity::Plain) {
        return Show({text, buttons, title, icon});
    }

    /// A Yes / No question.
    bool Confirm(const QString& text, const QString& title = {}) {
        return Ask(text, Buttons::YesNo, title) == Answer::Yes;
    }

    /// The full path; nothing when the operator cancels.
    virtual std::optional<QString> ChooseFile(const FileRequest& request) = 0;
    virtual std::optional<Color> ChooseColor(Color current) = 0;

protected:
    virtual Answer Show(const Message& message) = 0;
};
