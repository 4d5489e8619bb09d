#include "setup/ui/entry_section.h"

#include "core/levels.h"
#include "setup/entries.h"
#include "setup/ui/count_list.h"

#include <QFocusEvent>

namespace setup {

using namespace toolkit;

EntrySection::EntrySection(AppState& state, QWidget* parent) : Section("Frame4", state, parent) {
    entryFee_ = FeeField("txtFee", Fee::Entry);
    greenFee_ = FeeField("txtGreen", Fee::Green);
    proFee_ = FeeField("txtPro", Fee::ProExtra);
    connect(entryFee_, &EntryField::Confirmed, this, [this] { greenFee_->setFocus(); });

    proCaption_ = Make<Label>("Label1_7", this);
    proCaption_->OnClick([this] { ShowProLevels(true); });
    proLevels_ = List("cmbTlevel", {LevelNames.begin(), LevelNames.begin() + ProFeeLevelCount}, [this](int level) {
        ChooseProFeeLevel(state_, level);
        ShowProLevels(false);
    });
    proLevels_->hide();
    proLevels_->installEventFilter(this);

    minEntries_ = List("cmbMin", CountList(FewestEntries, MaxPlayers), [this](int index) {
        const int entries = FewestEntries + index;
        if (entries != tour_.MinEntries && ChooseMinEntries(state_, entries))
            emit SettingChanged();
    });
    maxEntries_ = List("cmbEntry", CountList(CountNotChosen, MaxPlayers), [this](int index) {
        const int entries = CountNotChosen + index;
        if (entries != tour_.MaxEntries && ChooseMaxEntries(state_, entries) && entries != CountNotChosen)
            emit SettingChanged();
    });

    AddRow({Heading("6) Entry"), Caption("Entry Fee:"), entryFee_, Gap, Help(HelpTopic::Fees)});
    AddRow({Caption("Green Fee:"), greenFee_, Gap, proCaption_, proLevels_, proFee_});
    AddRow({Caption("Min entries"), minEntries_, Gap, Caption("Max entries"), maxEntries_});
}

EntryField* EntrySection::FeeField(const QString& name, Fee fee) {
    return Field(name, Keys::Money, 48, [this, fee](const QString& typed) { WrapFee(state_, fee, typed); });
}

void EntrySection::ShowProLevels(bool shown) {
    proCaption_->setVisible(!shown);
    proLevels_->setVisible(shown);
    if (shown)
        proLevels_->setFocus();
}

bool EntrySection::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        ShowProLevels(false);
    return false;
}

void EntrySection::Refresh() {
    entryFee_->Show(FeeText(tour_, Fee::Entry));
    greenFee_->Show(FeeText(tour_, Fee::Green));
    proFee_->Show(FeeText(tour_, Fee::ProExtra));
    greenFee_->setEnabled(HasEntryFee(tour_));
    proFee_->setEnabled(HasEntryFee(tour_));
    proCaption_->setText("ProXfee:" + LevelName(tour_.ProFeeLevel));
    proLevels_->setCurrentIndex(tour_.ProFeeLevel);
    minEntries_->setCurrentIndex(tour_.MinEntries - FewestEntries);
    maxEntries_->setCurrentIndex(tour_.MaxEntries - CountNotChosen);
}

} // namespace setup
