/*
 * Shows the web keys on record, one box each, and lets the operator replace them. The constructor
 * builds the boxes first and then fills them from RegisteredKeys; the button hands their text to
 * RegisterKeys, whose answer decides whether the window closes.
 */
#include "web/ui/access_window.h"

#include "toolkit/controls.h"
#include "toolkit/entry_field.h"
#include "toolkit/theme.h"
#include "web/ui/captions.h"

#include <QLineEdit>

#include <algorithm>

namespace web {

using namespace toolkit;

namespace {

constexpr TwipsSize WindowSize{4875, 2970};
constexpr int KeySpacing = 285;

} // namespace

frmAccess::frmAccess(AppState& state, QWidget* parent)
    : Dialog("frmAccess", "Kordavex / Web Keys", parent), state_(state) {
    SetSize(WindowSize, ScreenSpot::UpperThird);
    setFont(ToQFont({.Family = Face::Serif}));
    const Form form(this);
    // Put first so that the controls made after it lie on top.
    form.Put<Picture>({}, {0, 0, WindowSize.Width, WindowSize.Height}, "dialog-background");
    form.Put<Picture>("imalog", {330, 315, 2625, 900}, state.presentation.Art("logo"));

    AddCaption(this, "Label2", "Please enter all 4 Web Keys EXACTLY as supplied and hit 'Register new keys'",
               {3045, 495, 1500, 1050}, {.Family = Face::Serif}, Qt::AlignHCenter | Qt::AlignTop)
        ->setWordWrap(true);
    for (int index = 0; index < WebKeyCount; ++index)
        AddKeyBox(index);

    // Wide enough for the caption on one line: it reaches into the gap beside the key boxes.
    auto* registerButton = form.Put<QPushButton>("Command1", {3015, 1695, 1755, 600}, "Register new Web keys");
    connect(registerButton, &QPushButton::clicked, this, state.errors.Guarded("frmAccess", [this] { Register(); }));

    // Has to follow the loop above, since it writes into the boxes that AddKeyBox stored.
    state.errors.Guard("frmAccess", [this] { ShowRegisteredKeys(); });
}

void frmAccess::AddKeyBox(int index) {
    // The boxes follow each other without a gap: the first starts at 1425 and the fourth at 1425 +
    // 3 * 285 = 2280, which ends at 2565, inside the window's 2970.
    const int top = 1425 + index * KeySpacing;
    AddCaption(this, Indexed("Label1", index), QString("Enter Web Key #%1:").arg(index + 1),
               {345, top, 1410, KeySpacing}, {.Family = Face::Serif}, Qt::AlignRight | Qt::AlignVCenter);
    keyBoxes_[index] = Form(this).Put<QLineEdit>(Indexed("txtKey", index), {1800, top, 1140, KeySpacing});
    KeepToCodePage(keyBoxes_[index], state_.prompts);
}

void frmAccess::ShowRegisteredKeys() {
    const TypedKeys keys = RegisteredKeys(state_);
    for (int index = 0; index < WebKeyCount; ++index)
        keyBoxes_[index]->setText(keys[index]);
}

void frmAccess::Register() {
    TypedKeys keys;
    std::ranges::transform(keyBoxes_, keys.begin(), &QLineEdit::text);
    // A refusal leaves the window open with the typed text still in the boxes, so that it can be
    // corrected.
    if (RegisterKeys(state_, keys))
        accept();
}

} // namespace web
