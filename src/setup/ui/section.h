#pragma once

#include "setup/help_texts.h"
#include "setup/ui/compact_style.h"
#include "setup/ui/option_group.h"
#include "toolkit/controls.h"
#include "toolkit/entry_field.h"
#include "tournament/app_state.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QWidget>

#include <functional>
#include <initializer_list>

namespace setup {

/// The question mark `imaHelp` of a topic.
QWidget* MakeHelp(AppState& state, HelpTopic topic, QWidget* parent);

/// A part of the set-up window, built from rows of controls. It shows the tournament whenever that changes while it
/// is on screen, and again after each of its own commands, which puts back a control whose change was refused.
/// Controls take the focus in the order in which they are made.
class Section : public QWidget {
    Q_OBJECT
public:
    /// Stands for the spare width in a row.
    static constexpr QWidget* Gap = nullptr;

    Section(const QString& name, AppState& state, QWidget* parent);

    /// For a section that lies inside a row of another.
    void DropMargins();

signals:
    /// The operator changed a setting that registered players should hear of.
    void SettingChanged();

protected:
    /// Shows the record and writes nothing.
    virtual void Refresh() = 0;

    /// Commits the edit in hand, runs `command` under the error reporter, and refreshes.
    void Run(const QString& label, const std::function<void()>& command);

    /// The change notice and the click, after an option or a check box was accepted.
    void Acknowledge();

    QHBoxLayout* AddRow(std::initializer_list<QWidget*> controls);
    QVBoxLayout* Rows() const { return rows_; }

    toolkit::Label* Heading(const QString& text);
    /// The words before a control.
    toolkit::Label* Caption(const QString& text);
    /// An amount that is shown but not edited.
    toolkit::Label* Figure(const QString& name, int width);
    QWidget* Help(HelpTopic topic) { return MakeHelp(state_, topic, this); }

    // Each of these runs its command through `Run`.

    QPushButton* Button(const QString& name, const QString& caption, std::function<void()> command);
    QCheckBox* Check(const QString& name, const QString& caption, std::function<void(bool on)> command);
    OptionGroup* Options(const QString& name, const QStringList& captions, std::function<void(int index)> command);
    QComboBox* List(const QString& name, const QStringList& items, std::function<void(int index)> command);
    /// With a `width` of 0 it takes the spare width of its row.
    toolkit::EntryField* Field(const QString& name, toolkit::Keys keys, int width,
                               std::function<void(const QString& typed)> command);

    void showEvent(QShowEvent* event) override;

    AppState& state_;
    TourRecord& tour_;

private:
    QVBoxLayout* rows_;
};

} // namespace setup
