#pragma once

#include "base/prompts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace toolkit {

/// The object name of an element of a control array: "txtBank_10".
QString Indexed(const QString& name, int index);

/// `text` as the caption of a button, group box or menu item, where '&' would otherwise mark a shortcut.
QString PlainCaption(QString text);

/// `text` as a tool tip, where it could otherwise be taken for HTML.
QString PlainToolTip(const QString& text);

/// A new widget with its object name: `Make<QCheckBox>("chkBar", this, "Bar match")`.
template <typename Widget, typename... Arguments>
Widget* Make(const QString& name, QWidget* parent, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)..., parent);
    widget->setObjectName(name);
    if constexpr (std::is_base_of_v<QPushButton, Widget>)
        widget->setAutoDefault(false);
    return widget;
}

/// A label of plain text that can be clicked. Use it in place of QLabel, which takes '<' for HTML.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);

    /// Gives the label the pointing hand and a command. A label without one leaves the mouse to its parent.
    void OnClick(std::function<void()> command);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> command_;
};

/// A piece of art, stretched to the widget.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QString art, QWidget* parent = nullptr);

    void SetArt(const QString& art);
    QString ArtName() const { return art_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString art_;
};

/// A piece of art that is a button. With no art it is an invisible hot spot.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QString art, QWidget* parent = nullptr);

    void SetArt(const QString& art);
    QString ArtName() const { return art_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString art_;
};

/// The small question mark that explains a control in a message box.
PictureButton* MakeHelpMark(const QString& name, QWidget* parent, Prompts& prompts, const QString& explanation);

/// Lets the operator move `panel` about its parent by dragging `handle`, which may be the panel itself.
void MakeMovable(QWidget* panel, QWidget* handle);

} // namespace toolkit
