/*
 * Offers a country and, in one shared place below it, a list of states, a list of provinces or a
 * plain text box, of which ShowStateBox makes one visible whenever the country changes. The
 * constructor fills them from the hall record and doesn't write to it. The result is read through
 * Country and State, and State looks at the box that belongs to the chosen country.
 */
#include "hall/ui/region_picker.h"

#include "hall/regions.h"
#include "toolkit/entry_field.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace hall {

using namespace toolkit;

namespace {

constexpr int StateLength = decltype(HallRecord::State)::Capacity;

/// The first line of a list only invites a choice.
void Fill(QComboBox* list, const QString& invitation, const QStringList& names, const QString& stored) {
    list->addItem(invitation);
    list->addItems(names);
    // A stored name that isn't found among the regions leaves the invitation selected.
    list->setCurrentText(FindRegion(names, stored).value_or(invitation));
    // A scrolling list of modest height, not a menu as tall as the screen.
    list->setStyleSheet("QComboBox { combobox-popup: 0; }");
    list->setMaxVisibleItems(20);
}

/// Lets "United States" be typed into a list: left alone, it would open at the blank and swallow the next Tab.
void TakeBlanksInNames(QComboBox* list) {
    Intercept(list, QEvent::KeyPress, [list, inName = false](QEvent& event) mutable {
        const auto& key = static_cast<QKeyEvent&>(event);
        if (key.key() == Qt::Key_Space && inName) {
            // The blank goes back to the list under another key code, so that it counts as typed
            // text. It passes through this filter too and clears inName, so a second blank in a
            // row is treated as usual.
            QKeyEvent blank(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, " ");
            QApplication::sendEvent(list, &blank);
            return true;
        }
        inName = !key.text().trimmed().isEmpty();
        return false;
    });
}

QString ChoiceOf(const QComboBox* list) {
    const QString text = list->currentText().trimmed();
    return text == list->itemText(0).trimmed() ? QString() : text;
}

} // namespace

RegionPicker::RegionPicker(const HallRecord& hall, Prompts& prompts, QWidget* parent) : QWidget(parent) {
    constexpr TwipsRect StatePlace{0, 315, 3510, 285};
    const Form form(this);
    country_ = form.Put<QComboBox>("cmbCountry", {0, 0, 3510, 285});
    state_ = form.Put<QComboBox>("cmbState", StatePlace);
    province_ = form.Put<QComboBox>("cmbProvince", StatePlace);
    otherState_ = form.Put<QLineEdit>("txtInfo_3", StatePlace);
    otherState_->setMaxLength(StateLength);

    const QString stored = hall.State.Trimmed();
    Fill(country_, " Select Country", Countries(), hall.Country.Trimmed());
    // Country reads country_, which must therefore be filled first. The stored state is offered
    // only to the list of its own country.
    const bool american = Country() == UnitedStates;
    const bool canadian = Country() == Canada;
    Fill(state_, " Select State", States(), american ? stored : QString());
    Fill(province_, " Select Province", Provinces(), canadian ? stored : QString());
    TakeBlanksInNames(country_);
    TakeBlanksInNames(province_);
    // Made editable only after Fill, which has to select an item: on an editable list
    // setCurrentText changes just the text, and the index is tested below.
    state_->setEditable(true);
    state_->setInsertPolicy(QComboBox::NoInsert);
    state_->lineEdit()->setMaxLength(StateLength);
    toolkit::KeepToCodePage(state_, prompts);
    toolkit::KeepToCodePage(otherState_, prompts);
    // What is typed replaces the invitation, wherever in it the click fell.
    Intercept(state_, QEvent::KeyPress, [this](QEvent&) {
        if (ChoiceOf(state_).isEmpty())
            state_->lineEdit()->selectAll();
        return false;
    });
    // A state that isn't in the list is shown as typed text.
    if (american && state_->currentIndex() == 0 && !stored.isEmpty())
        state_->setEditText(stored);
    if (!american && !canadian)
        otherState_->setText(stored);

    connect(country_, &QComboBox::currentIndexChanged, this, &RegionPicker::ShowStateBox);
    ShowStateBox();
}

QString RegionPicker::Country() const {
    return ChoiceOf(country_);
}

// What the hidden boxes hold is ignored but kept, so going back to a country brings back its
// state.
QString RegionPicker::State() const {
    if (Country() == UnitedStates)
        return ChoiceOf(state_);
    return Country() == Canada ? ChoiceOf(province_) : otherState_->text().trimmed();
}

void RegionPicker::ShowStateBox() {
    const QString country = Country();
    state_->setVisible(country == UnitedStates);
    province_->setVisible(country == Canada);
    otherState_->setVisible(country != UnitedStates && country != Canada);
}

} // namespace hall
