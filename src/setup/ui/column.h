#pragma once

#include <QBoxLayout>
#include <QLabel>
#include <QWidget>

namespace setup {

/// A column of the set-up window: a band with its title, and under it panels with a hairline between them.
class Column : public QWidget {
    Q_OBJECT
public:
    Column(const QString& name, const QString& title, QWidget* parent);

    void SetTitle(const QString& title);
    void Add(QWidget* panel, int stretch = 0);

private:
    QVBoxLayout* panels_;
    QLabel* band_;
};

/// Stacks the children of `holder` with a hairline between them.
QVBoxLayout* StackPanels(QWidget* holder);

} // namespace setup
