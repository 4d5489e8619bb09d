/*
 * Builds the dialog in which banners are loaded, viewed, cleared, coloured, swapped and run as a
 * trial rotation. The buttons of a row go through RowCommand, which stops the rotation and
 * refreshes the window around the command; dragging a path comes in through eventFilter and ends
 * in Swap. The handlers write straight into settings_ and pictures_, which are references shared
 * with the caller, and Refresh then rebuilds what the window shows from them. The preview is drawn
 * by paintEvent from preview_ and previewSlot_. MayClose saves the settings.
 */
#include "displays/ui/banner_window.h"

#include "toolkit/art.h"
#include "toolkit/form.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace displays {

using namespace toolkit;

namespace {

constexpr Color Silver{0xC0C0C0};
constexpr TwipsRect PreviewBox{7680, 615, BannerBoxSize.Width, BannerBoxSize.Height};

constexpr auto Help = "Banner editor options...\n\n"
                      "-Try to select images within 260 x 60 to avoid distortion.\n"
                      "-Drag and drop an Image path to switch position.\n"
                      "-Check the ratio option to preserve ratio of oversized images .\n"
                      "-Select fill-color for images smaller than 260 x 60 (default black).\n"
                      "-Delay between banners can be set from 2 to 30 seconds.\n"
                      "-A half second blank is inserted between banners when selected.\n"
                      "-All changes to advertising setup are saved automatically.";

Label* AddLabel(QWidget* parent, const QString& name, const QString& text, const TwipsRect& place,
                Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = Form(parent).Put<Label>(name, place, text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// The parent is the context of the connection, so the command is no longer called once the parent
// is gone.
QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, const TwipsRect& place,
                       const std::function<void()>& command) {
    auto* button = Form(parent).Put<QPushButton>(name, place, caption);
    QObject::connect(button, &QPushButton::clicked, parent, command);
    return button;
}

// Fractions are cut off, not rounded: a width of 130.9 reads as 130W.
QString SizeText(QSizeF pixels) {
    return QString("%1W x %2H").arg(static_cast<int>(pixels.width())).arg(static_cast<int>(pixels.height()));
}

} // namespace

frmBanner::frmBanner(AppState& state, BannerPictures& pictures, QWidget* parent)
    : Dialog("frmBanner", "Kordavex / Banner rotation editor", parent), state_(state), settings_(state.mysettings),
      pictures_(pictures) {
    // The mark of a picture that failed at start-up is lost when the preferences are read again before a save.
    for (int slot = 1; slot <= BannerSlotCount; ++slot)
        if (IsUsable(settings_, slot) && pictures_[slot].isNull())
            MarkFailed(settings_, slot);

    SetSize({11790, 3105});
    setFont(ToQFont({}));
    SetBackColor(this, Black);
    SetForeColor(this, Silver);

    AddLabel(this, "Label3_0", "Image path", {420, 45, 3930, 225}, Qt::AlignHCenter);
    AddLabel(this, "Label3_1", "Fill", {6510, 45, 375, 225}, Qt::AlignHCenter);
    AddLabel(this, "Label3_2", "Ratio", {6885, 45, 450, 225}, Qt::AlignHCenter);
    for (int slot = 1; slot <= BannerSlotCount; ++slot)
        AddRow(slot);
    AddPreview();
    AddRotationControls();
    dragOutline_ = Make<QFrame>("shpDrag", this);
    dragOutline_->setFrameStyle(QFrame::Box);
    dragOutline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetForeColor(dragOutline_, White);
    dragOutline_->hide();
    AddButton(this, "Command1", "Exit", {10200, 2460, 1380, 300}, [this] { close(); });
    // Refresh writes to the rows, the run button and the preview labels, so it has to wait until
    // they all exist.
    Refresh();
}

void frmBanner::AddRow(int slot) {
    // Rows are 255 twips apart and 225 high, which leaves a gap of 30: slot 1 starts at 285, slot
    // 3 at 795.
    const int top = 285 + (slot - 1) * 255;
    AddLabel(this, Indexed("lblMark", slot), QString::number(slot) + "-", {60, top, 300, 225}, Qt::AlignRight);

    Label* path = AddLabel(this, Indexed("lblBanLoc", slot), {}, {420, top, 3930, 225});
    path->setIndent(2);
    path->setCursor(Qt::OpenHandCursor);
    // The filter goes on path labels alone; eventFilter relies on that when it casts its receiver
    // and looks up the slot.
    path->installEventFilter(this);
    SetForeColor(path, Black);

    AddButton(this, Indexed("cmdDelete", slot), "Delete", {4425, top, 645, 225},
              RowCommand(slot, &frmBanner::ClearBannerSlot));
    AddButton(this, Indexed("cmdLoad", slot), "Load", {5115, top, 645, 225},
              RowCommand(slot, &frmBanner::PickBannerImage));
    AddButton(this, Indexed("cmdView", slot), "View", {5805, top, 645, 225},
              RowCommand(slot, &frmBanner::ViewIfFilled));

    Label* swatch = AddLabel(this, Indexed("lblBack", slot), {}, {6510, top, 375, 225});
    swatch->setFrameStyle(QFrame::Box);
    swatch->OnClick(RowCommand(slot, &frmBanner::PickFill));

    auto* ratio = Form(this).Put<QCheckBox>(Indexed("chkRatio", slot), {6990, top, 225, 225});
    // The signal is clicked and not toggled, because Refresh calls setChecked, which would emit
    // toggled and flip the setting again.
    connect(ratio, &QCheckBox::clicked, this, RowCommand(slot, &frmBanner::ToggleRatio));
    rows_[slot] = {path, swatch, ratio};
}

void frmBanner::AddPreview() {
    Place(MakeHelpMark("imHelp_3", this, state_.prompts, Help), {7680, 270, 240, 240});
    AddLabel(this, "Label2_2", "Viewing area : 260 pixels wide X 60 pixels high", {8025, 270, 3600, 240});

    problem_ = AddLabel(this, "lblError", {}, PreviewBox, Qt::AlignHCenter);
    problem_->setFont(ToQFont({.Points = 12, .Bold = true, .Italic = true}));
    SetForeColor(problem_, {0xBAA5A5});

    imageSize_ = AddLabel(this, "lblWidth", {}, {7680, 2355, 2400, 225});
    resizedTo_ = AddLabel(this, "lblHeight", {}, {7680, 2625, 2400, 225});
    for (QLabel* label : {imageSize_, resizedTo_})
        SetForeColor(label, {0x80C0FF});
}

void frmBanner::AddRotationControls() {
    runButton_ = AddButton(this, "cmdRun", {}, {7665, 1650, 660, 285}, [this] { ToggleRun(); });
    runTimer_.setObjectName("Timer1");
    connect(&runTimer_, &QTimer::timeout, this, &frmBanner::StepRun);

    const Form form(this);
    auto* blank = form.Put<QCheckBox>("chkBlank", {8460, 1650, 3000, 285}, "Insert blank between banners");
    blank->setChecked(settings_.BannerBlank);
    connect(blank, &QCheckBox::clicked, this, [this](bool ticked) { settings_.BannerBlank = ticked; });

    auto* interval = form.Put<QScrollBar>("HScroll1", {9765, 2010, 600, 240}, Qt::Horizontal);
    SetForeColor(interval, Black);
    // The range comes before the value, since the scroll bar clamps a value to the range it has at
    // that moment.
    interval->setRange(MinBannerSeconds, MaxBannerSeconds);
    interval->setPageStep(1);
    interval->setValue(settings_.BannerSeconds);
    AddLabel(this, "Label2_0", "Interval between banners...", {7680, 2010, 2055, 240});
    Label* seconds =
        AddLabel(this, "Label1", QString::number(interval->value()), {10365, 2010, 270, 240}, Qt::AlignRight);
    seconds->setFont(ToQFont({.Bold = true}));
    AddLabel(this, "Label2_1", "seconds.", {10695, 2010, 885, 240});
    connect(interval, &QScrollBar::valueChanged, this, [this, seconds](int value) {
        settings_.BannerSeconds = static_cast<std::int16_t>(value);
        seconds->setNum(value);
        // A running timer takes the new interval at once and a stopped one stays stopped; StepRun
        // sets the duration afresh at each step.
        runTimer_.setInterval(std::chrono::seconds(value));
    });
}

// Brings the whole window in line with settings_, markedSlot_ and the timer. It changes none of
// them, so it can be called as often as needed.
void frmBanner::Refresh() {
    for (int slot = 1; slot <= BannerSlotCount; ++slot) {
        const Row& row = rows_[slot];
        const QString path = settings_.BannerPath[slot].Trimmed();
        // The path is shortened in the middle, so that its start and the file name stay readable;
        // the tool tip has it in full.
        row.Path->setText(row.Path->fontMetrics().elidedText(path, Qt::ElideMiddle, row.Path->width() - 4));
        row.Path->setToolTip(PlainToolTip(path));
        SetBackColor(row.Path, slot == markedSlot_ ? White : Silver);
        SetBackColor(row.Swatch, settings_.BannerBackColor[slot]);
        row.Ratio->setChecked(settings_.BannerKeepRatio[slot]);
    }
    runButton_->setText(runTimer_.isActive() ? "Stop" : "Run");
    RefreshPreview();
}

void frmBanner::RefreshPreview() {
    // The texts are cleared first, so that a preview of the logo or a blank keeps none from the
    // slot shown before.
    for (QLabel* label : {problem_, imageSize_, resizedTo_})
        label->clear();
    update(ToQRect(PreviewBox));
    if (preview_ != Preview::Slot)
        return;
    if (!IsUsable(settings_, previewSlot_)) {
        // An unusable slot that still has a path is reported as a loading error, one without a
        // path as empty.
        const bool empty = settings_.BannerPath[previewSlot_].IsBlank();
        problem_->setText((empty ? "No banner at position " : "Error loading slide ") + QString::number(previewSlot_));
        return;
    }
    const QSizeF own = pictures_[previewSlot_].size();
    // BannerPlace answers in twips and the picture's own size is in pixels, so one is converted
    // before they are compared. QSizeF compares with a tolerance, so a rounding error in the
    // division doesn't count as a resize.
    const QSizeF shown = BannerPlace(settings_, pictures_, previewSlot_).size() / TwipsPerPixel;
    imageSize_->setText("Image size: " + SizeText(own));
    resizedTo_->setText(shown == own ? "No Resize" : "Resize to: " + SizeText(shown));
}

void frmBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = ToQRect(PreviewBox);
    painter.setPen(ToQColor(Brass));
    // Leaves a gap of one pixel around the box. For a box from 0 to 259 the lines fall at -2 and
    // 261, because drawRect draws its far edge one pixel beyond the rectangle.
    painter.drawRect(box.adjusted(-2, -2, 1, 1));
    if (preview_ == Preview::Logo) {
        PaintArt(painter, box, state_.presentation.Art("hall-logo"));
    } else if (preview_ == Preview::Slot && IsUsable(settings_, previewSlot_)) {
        // PaintBanner paints from the painter's origin, which is moved to the corner of the box
        // for it.
        painter.translate(box.topLeft());
        PaintBanner(painter, settings_, pictures_, previewSlot_);
    }
}

std::function<void()> frmBanner::RowCommand(int slot, void (frmBanner::*command)(int)) {
    return [this, slot, command] {
        runTimer_.stop();
        markedSlot_ = slot;
        // This first refresh shows the marked row and the stopped rotation before the command asks
        // the user anything; the second one shows what the command changed.
        Refresh();
        (this->*command)(slot);
        Refresh();
    };
}

void frmBanner::PickBannerImage(int slot) {
    const std::optional<QString> path = state_.prompts.ChooseFile(
        {.Folder = state_.folders.BannerFolder, .Filter = "Image format (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp"});
    // A cancelled choice leaves the slot as it was.
    if (!path)
        return;
    settings_.BannerPath[slot] = *path;
    // Path and picture are both in place before the slot is viewed, since the preview reads the
    // two together.
    if (LoadBanner(pictures_[slot], *path))
        return ViewBannerSlot(slot);

    MarkFailed(settings_, slot);
    ResetBannerLook(settings_, slot);
    preview_ = Preview::Blank;
    state_.prompts.Tell("Error loading your image.  Please ensure that format is of .BMP .GIF or .JPG, and that the "
                        "image is available.");
}

void frmBanner::ViewBannerSlot(int slot) {
    preview_ = Preview::Slot;
    previewSlot_ = slot;
    // The mark moves only to a usable slot. For another one the preview shows the problem, and the
    // mark stays where it was.
    if (IsUsable(settings_, slot))
        markedSlot_ = slot;
    Refresh();
}

void frmBanner::ViewIfFilled(int slot) {
    // On an empty row the View button leaves the preview alone, whereas ViewBannerSlot would
    // report that there is no banner.
    if (!settings_.BannerPath[slot].IsBlank())
        ViewBannerSlot(slot);
}

void frmBanner::ClearBannerSlot(int slot) {
    const QString path = settings_.BannerPath[slot].Trimmed();
    if (path.isEmpty() || !state_.prompts.Confirm("Delete " + path + " banner?"))
        return;
    // Path, look and picture are emptied together, because the slot number ties them to each
    // other.
    settings_.BannerPath[slot] = "";
    ResetBannerLook(settings_, slot);
    pictures_[slot] = {};
    preview_ = Preview::Blank;
}

void frmBanner::PickFill(int slot) {
    // The banner is shown before the colour is chosen, so the user can see what the fill is for.
    // The chosen colour appears with the last refresh in RowCommand.
    ViewBannerSlot(slot);
    if (const std::optional<Color> fill = state_.prompts.ChooseColor(settings_.BannerBackColor[slot]))
        settings_.BannerBackColor[slot] = *fill;
}

void frmBanner::ToggleRatio(int slot) {
    // The click has already changed the check box, but the first refresh in RowCommand set it back
    // to the stored value. The setting is therefore flipped itself, and the next refresh ticks the
    // box to match.
    settings_.BannerKeepRatio[slot] = !settings_.BannerKeepRatio[slot];
    ViewBannerSlot(slot);
}

bool frmBanner::eventFilter(QObject* pathLabel, QEvent* event) {
    const auto slotOf = [this](const QObject* label) {
        // A widget that is no path label isn't found and gives BannerSlotCount + 1, which the test
        // on release rejects.
        return static_cast<int>(std::ranges::find(rows_, label, &Row::Path) - rows_.begin());
    };
    auto* source = static_cast<QLabel*>(pathLabel);
    const auto pointer = [event] { return static_cast<QMouseEvent*>(event)->position().toPoint(); };
    if (event->type() == QEvent::MouseMove && dragOutline_->isVisible()) {
        // Subtracting the hold keeps the outline under the same spot of the pointer. A label taken
        // at (30, 5) with the pointer now at (50, 45) puts the outline 20 to the right and 40
        // below the label.
        dragOutline_->move(source->mapToParent(pointer() - dragHold_));
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return Dialog::eventFilter(pathLabel, event);

    // Press and release share the steps below: a press shows the outline over the label, and a
    // release hides it and looks for a target.
    const bool dragging = event->type() == QEvent::MouseButtonPress;
    source->setCursor(dragging ? Qt::DragMoveCursor : Qt::OpenHandCursor);
    dragHold_ = pointer();
    dragOutline_->setGeometry(source->geometry());
    dragOutline_->setVisible(dragging);
    dragOutline_->raise();
    runTimer_.stop();
    // The pointer is relative to the dragged label and childAt expects dialog coordinates. The
    // outline is hidden by now, so childAt doesn't find it in place of the label beneath.
    const QWidget* target = childAt(source->mapToParent(pointer()));
    // A plain click ends here too, as a drop of the path on itself, and so previews its own row.
    if (!dragging && target && slotOf(target) <= BannerSlotCount)
        Swap(slotOf(source), slotOf(target));
    Refresh();
    return true;
}

void frmBanner::Swap(int source, int target) {
    SwapBanners(settings_, source, target);
    // The pictures have to move with the settings, or a slot would show the picture of another
    // path.
    std::swap(pictures_[source], pictures_[target]);
    ViewBannerSlot(target);
}

void frmBanner::ToggleRun() {
    if (runTimer_.isActive()) {
        runTimer_.stop();
        Refresh();
    } else if (const int usable = UsableBannerCount(settings_); usable < 2) {
        state_.prompts.Tell(usable == 0 ? "No banner available" : "Only one banner available");
    } else {
        // A new run starts from a fresh rotation, not where the last one stopped.
        rotation_ = {};
        StepRun();
    }
}

void frmBanner::StepRun() {
    // Every command that could empty a slot stops the rotation first, so there is always a next step.
    const BannerRotation::Step step = rotation_.Next(settings_).value();
    // The timer starts before the slot is viewed, because Refresh asks whether it is active to
    // caption the button "Stop".
    runTimer_.start(step.Duration);
    if (step.Slot != 0)
        return ViewBannerSlot(step.Slot);
    // In a blank only the preview box is repainted; the size labels keep the figures of the last
    // banner.
    preview_ = Preview::Blank;
    update(ToQRect(PreviewBox));
}

// Serves as the hook for closing: it stops the rotation, saves the settings and never refuses.
bool frmBanner::MayClose() {
    runTimer_.stop();
    state_.SaveSettings();
    return true;
}

} // namespace displays
