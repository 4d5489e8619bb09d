#pragma once

// What an operator does with mouse and keyboard. Controls are found by their object names, and using one that is
// hidden or disabled fails the test.

#include "support/matchers.h"

#include <QWidget>

#include <functional>
#include <stdexcept>

template <typename T = QWidget>
T& Find(const QObject& parent, const QString& name) {
    T* found = parent.findChild<T*>(name);
    if (!found)
        throw std::runtime_error("No control named " + name.toStdString());
    return *found;
}

/// Shows a window and waits until it has the keyboard.
void ShowWindow(QWidget& window);

void Click(QWidget& control, Qt::MouseButton button = Qt::LeftButton);
void Click(const QWidget& window, const QString& name, Qt::MouseButton button = Qt::LeftButton);

/// Types over what a field holds, and stays in it.
void Type(const QWidget& window, const QString& name, const QString& text);
/// The same, followed by Enter.
void Enter(const QWidget& window, const QString& name, const QString& text);

/// Picks the first line of a combo box or list that contains `text`.
void Choose(const QWidget& window, const QString& name, const QString& text);

/// Chooses a menu item.
void Trigger(const QObject& window, const QString& name);

/// The text of a label, field, button, combo box or menu item.
QString TextOf(const QObject& window, const QString& name);

/// Runs `open`, and `use` on the modal window or pop-up menu that it brings up. If `use` leaves that open, it is
/// dismissed without its closing questions. Calls may be nested.
void WithModal(const std::function<void()>& open, const std::function<void(QWidget&)>& use);
