#pragma once

#include "base/prompts.h"

#include <utility>

namespace toolkit {

/// The operator's side of `Prompts`: message boxes and the common dialogs, over whichever window is in front.
class MessageBoxes final : public Prompts {
public:
    explicit MessageBoxes(QString title) : title_(std::move(title)) {}

    std::optional<QString> ChooseFile(const FileRequest& request) override;
    std::optional<Color> ChooseColor(Color current) override;

private:
    Answer Show(const Message& message) override;

    QString title_;
};

} // namespace toolkit
