/*
 * Shows the hall's identity, contacts and web details and copies them back into the shared record.
 * Most boxes register a small store function when they are made, and Store runs them all; the
 * region, web site, web base and e-mail need their own handling there. The e-mail registration
 * option is the exception to that path: it goes into the record as soon as it is changed, and it
 * depends on the address typed in the e-mail box.
 */
#include "hall/ui/identity_panel.h"

#include "core/names.h"
#include "hall/ui/hall_help.h"
#include "hall/ui/hall_style.h"
#include "hall/ui/region_picker.h"
#include "toolkit/entry_field.h"

#include <QCheckBox>
#include <QRegularExpressionValidator>

namespace hall {

using namespace toolkit;

namespace {

// Offered as a start when the empty web site box gets the focus. Store takes it for an empty entry
// if nothing was added.
constexpr auto BareScheme = "http://";
constexpr Color CaptionBrown = Rgb(80, 70, 65);
constexpr CaptionStyle Required{{.Bold = true}, Rgb(192, 0, 0)};
constexpr CaptionStyle Optional{{.Family = Face::Serif, .Bold = true}, CaptionBrown};

constexpr TwipsRect BoxAt(int top) {
    return {2745, top, 3510, 270};
}

// Captions end at 135 + 2280 = 2415 and boxes start at 2745. The gap holds a help mark, for
// instance from 2475 to 2715, or a link button from 2415 to 2715.
constexpr TwipsRect CaptionAt(int top) {
    return {135, top, 2280, 270};
}

// Rewrites the text in place and accepts everything, so it never blocks a key. Only a to z are
// changed: "k1a" becomes "K1A", while accented letters stay as typed.
class Capitals : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override {
        for (QChar& letter : text) {
            if (letter >= u'a' && letter <= u'z')
                letter = letter.toUpper();
        }
        return Acceptable;
    }
};

// The change waits until the entry is committed, so letters do not shift under the cursor. The box
// is also the context object, so the connection ends with it.
EntryField* Capitalising(EntryField* box) {
    QObject::connect(box, &EntryField::Committed, box, [box] { box->Show(ProperCase(box->text())); });
    return box;
}

// The validator must match the whole text, and `*` lets the box be emptied again. The box owns the
// validator.
void TakeOnlyDigits(EntryField* box) {
    box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), box));
}

} // namespace

// The length limit comes from the record's field, so typing can't go beyond what that field holds.
EntryField* IdentityPanel::AddBox(int index, const TwipsRect& place, const auto& field) {
    auto* box = Form(this).Put<EntryField>(Indexed("txtInfo", index), place, Keys::Any, state_.prompts);
    box->setFont(ToQFont(SmallBoldFont));
    box->setMaxLength(field.Capacity);
    box->Show(field.Trimmed());
    return box;
}

EntryField* IdentityPanel::AddStoredBox(int index, const TwipsRect& place, auto& field) {
    EntryField* box = AddBox(index, place, field);
    // The function keeps a reference to the field itself, so the record must outlive the panel.
    // Assigning a whole new record to `myhall` is fine, since the field stays at the same place.
    stores_.emplace_back([box, &field] { field = box->text().trimmed(); });
    return box;
}

IdentityPanel::IdentityPanel(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    AddCaptions();
    AddAddress();
    AddContacts();
    AddWebInfo();
    // Goes through the same check as a click: a stored option without a valid address is told and
    // cleared. It needs the e-mail box and the check box, so it runs after AddContacts.
    if (state.myhall.EmailRegistration == 1)
        ToggleRegistration(true);
}

void IdentityPanel::AddCaptions() {
    const Form form(this);
    form.Caption("Label3_0", {105, 45, 6165, 435},
                 "The following info will be linked to all tournaments, printed on all hard copies and published to "
                 "the Web  (fields in red are minimum requirements).  Click the help icon for more details.",
                 {TextFont, Black, Qt::AlignCenter, true});
    // The index goes into the control's name and need not follow the order on screen. Number 10 is
    // made in AddWebInfo, because that caption also reacts to double clicks.
    const struct {
        int Index;
        TwipsRect Place;
        const char* Text;
        CaptionStyle Style;
    } captions[]{
        {0, CaptionAt(525), "Pool Hall (or Tour name):", Required},
        {1, CaptionAt(825), "Street:", Required},
        {2, CaptionAt(1125), "City:", Required},
        {13, CaptionAt(1425), "Country:", Required},
        {3, CaptionAt(1740), "State or Province:", Required},
        {4, CaptionAt(2070), "Zip or Postal code:", Optional},
        {5, CaptionAt(2565), "Phone:", Required},
        {11, {2775, 2355, 2160, 210}, "Area                 Number", Required},
        {14, {5280, 2355, 960, 210}, "Extension", {}},
        {6, CaptionAt(2865), "Email:", Optional},
        {7, CaptionAt(3165), "Fax:", Optional},
        {9, CaptionAt(3465), "Tournament manager:", Optional},
        {16, CaptionAt(3750), "Accept Email registration:", Optional},
        {12,
         {3105, 3855, 3060, 195},
         "Enter full URL as in http://www.example.com",
         {{.Points = 6.75}, Black, Qt::AlignCenter}},
        {8, CaptionAt(4065), "Your Website:", Optional},
    };
    for (const auto& caption : captions)
        form.Caption(Indexed("lblidhall", caption.Index), caption.Place, caption.Text, caption.Style);
}

void IdentityPanel::AddAddress() {
    HallRecord& hall = state_.myhall;
    name_ = Capitalising(AddStoredBox(0, BoxAt(525), hall.HallName));
    AddHelpMark(state_, this, HelpTopic::HallName, {2475, 540});
    Capitalising(AddStoredBox(1, BoxAt(825), hall.Street));
    Capitalising(AddStoredBox(2, BoxAt(1125), hall.City));
    // The picker registers no store function; Store asks it for country and state.
    region_ = Form(this).Put<RegionPicker>("picRegion", {2745, 1425, 3510, 600}, hall, state_.prompts);
    for (QWidget* box : region_->findChildren<QWidget*>())
        box->setFont(ToQFont(SmallBoldFont));
    AddStoredBox(4, BoxAt(2070), hall.Postal)->setValidator(new Capitals(this));
}

void IdentityPanel::AddContacts() {
    HallRecord& hall = state_.myhall;
    TakeOnlyDigits(AddStoredBox(5, {2745, 2565, 585, 270}, hall.AreaCode));
    AddStoredBox(6, {3495, 2565, 1440, 270}, hall.Phone);
    TakeOnlyDigits(AddStoredBox(7, {5130, 2565, 1125, 270}, hall.PhoneExt));
    // Made without a store function, because the address must pass through StoreEmail before it
    // may enter the record.
    email_ = AddBox(8, BoxAt(2865), hall.Email);
    connect(email_, &EntryField::Committed, this, &IdentityPanel::CheckEmail);
    AddStoredBox(9, BoxAt(3165), hall.Fax);
    Capitalising(AddStoredBox(10, BoxAt(3465), hall.Manager));
    registration_ = Form(this).Put<QCheckBox>("Check2", {2445, 3765, 225, 240});
    // `clicked` is raised by the operator alone, not by `setChecked`. With `toggled`, the
    // corrections made in SetRegistration and Store would call back into this panel.
    connect(registration_, &QCheckBox::clicked, this, &IdentityPanel::ToggleRegistration);
    AddHelpMark(state_, this, HelpTopic::EmailRegistration, {2745, 3765});
}

void IdentityPanel::AddWebInfo() {
    HallRecord& hall = state_.myhall;
    const Form form(this);
    webSite_ = AddBox(11, BoxAt(4065), hall.WebSite);
    Intercept(webSite_, QEvent::FocusIn, [this](QEvent&) {
        if (webSite_->text().trimmed().isEmpty()) {
            webSite_->setText(BareScheme);
            // The scheme is selected, so pasting a full address replaces it.
            webSite_->selectAll();
        }
        return false;
    });
    AddTestLink(0, 4050, webSite_);

    // The publishing site is not for everyday editing: double clicks unlock it, and then open the web keys.
    webBase_ = AddBox(12, BoxAt(4380), hall.WebBaseUrl);
    webBase_->setEnabled(false);
    SetBackColor(webBase_, White);
    auto* unlock =
        form.Caption("lblidhall_10", CaptionAt(4380), "Web Info, Tour. & Results", {{.Bold = true}, CaptionBrown});
    OnDoubleClick(unlock, [this] { webBase_->setEnabled(!webBase_->isEnabled()); });
    OnDoubleClick(webBase_, [this] {
        if (webBase_->isEnabled())
            emit WebKeysRequested();
    });
    AddTestLink(1, 4365, webBase_);

    form.Rule({240, 4740, 5910, 45});
    form.Caption("Label7", {135, 4875, 2280, 1080},
                 "Use these 4 lines (60 chars each) to enter other details to publish on the Web along with your "
                 "information.  (Business hours, special nights...)",
                 {.Font = TextFont, .Wraps = true});
    AddHelpMark(state_, this, HelpTopic::WebLines, {2475, 4890});
    // The loop goes over pointers so that each store function refers to the record's own field.
    // The boxes are numbered 13 to 16 and start at 4875, 5145, 5415 and 5685; at 285 high on steps
    // of 270, neighbours overlap by 15 twips, one pixel.
    for (int line = 0; auto* field : {&hall.WebLine1, &hall.WebLine2, &hall.WebLine3, &hall.WebLine4}) {
        EntryField* box = AddStoredBox(13 + line, {2745, 4875 + 270 * line, 3510, 285}, *field);
        box->setFont(ToQFont(TextFont));
        SetBackColor(box, Rgb(158, 187, 197));
        ++line;
    }
    form.Rule({240, 6030, 5910, 45});
}

void IdentityPanel::AddTestLink(int index, int top, EntryField* box) {
    auto* link = Form(this).Put<PictureButton>(Indexed("imaLink", index), {2415, top, 300, 300}, "web");
    link->setToolTip("Test link");
    // The text is read at the click, so an address can be tried before it is stored.
    connect(link, &PictureButton::clicked, this,
            [this, box] { state_.shell.ShellOpen(box->text().trimmed(), state_.prompts); });
}

std::optional<Refusal> IdentityPanel::Store() {
    HallRecord& hall = state_.myhall;
    for (const auto& store : stores_)
        store();
    hall.Country = region_->Country();
    hall.State = region_->State();
    const QString site = webSite_->text().trimmed();
    hall.WebSite = site == BareScheme ? QString() : site;
    const QString base = webBase_->text().trimmed();
    // The stored address ends in a slash, which is added only when it is not there yet.
    hall.WebBaseUrl = base.endsWith(u'/') ? base : QString(base + u'/');

    // The e-mail comes last, so a refusal does not keep the other fields from being copied.
    const std::optional<Refusal> refusal = StoreEmail(hall, email_->text().trimmed());
    // The check mark follows the record, so the two agree whatever became of the address.
    registration_->setChecked(hall.EmailRegistration == 1);
    return refusal;
}

void IdentityPanel::LockWebBase() {
    webBase_->setEnabled(false);
}

void IdentityPanel::FocusName() {
    name_->setFocus();
}

void IdentityPanel::FocusEmail() {
    FocusAndSelect(email_);
}

// Runs when the address is committed. With registration on, an empty or malformed address also
// switches the option off; with it off, only the format is questioned.
void IdentityPanel::CheckEmail() {
    const QString address = email_->text().trimmed();
    if (registration_->isChecked() && (address.isEmpty() || !ValidateEmail(address))) {
        state_.prompts.Tell("You must enter a valid email address in order to accept email registration (Usage; "
                            "user@example.com with no space).  Please correct and reset the option...");
        SetRegistration(false);
        FocusEmail();
    } else if (!ValidateEmail(address)) {
        state_.prompts.Tell(WrongEmailFormat);
        FocusEmail();
    }
}

// Judges the text in the box, not the stored address, which may be older. On refusal the argument
// is turned to false, so the last line takes back the mark that the click has already set.
void IdentityPanel::ToggleRegistration(bool accepted) {
    const QString address = email_->text().trimmed();
    if (accepted && (address.isEmpty() || !ValidateEmail(address))) {
        state_.prompts.Tell("You must enter a valid email address prior to setting this option. (Usage; "
                            "user@example.com with no space)");
        accepted = false;
        FocusEmail();
    }
    SetRegistration(accepted);
}

void IdentityPanel::SetRegistration(bool accepted) {
    registration_->setChecked(accepted);
    // Written at once, without waiting for Store. The signal comes after it, so that listeners
    // find the new value.
    state_.myhall.EmailRegistration = accepted ? 1 : 0;
    emit state_.HallChanged();
}

} // namespace hall
